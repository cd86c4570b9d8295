// Named physics layers: indices 0 to 31, "Default" being 0. Content names the others ("Wall",
// "Obstacle", "EditorGhost") anew at each run's start; queries and the collision matrix take
// bit masks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr LayerMask kAll = 0xFFFFFFFFu;

    // The layer of that name, named now in the first free slot when new; -1 when all are taken.
    static int Add(std::string_view name);
    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range index.
    static const std::string& LayerToName(int layer);
    // The bits of the named layers; an unknown name adds no bit.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Bit(int layer) {
        return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0;
    }
};

}  // namespace engine
