/*
 * Maps layer names to bit positions through one table per run. A slot's index is the layer number,
 * and an empty string marks a free slot; Add fills slots from the lowest up and none is freed
 * here.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

using Table = std::array<std::string, Layers::kCount>;

// Each run names its own layers; objects and prototypes of a run carry that run's numbers.
Table& names() {
    static PerRun<Table> table(Table{"Default"});
    return *table;
}

}  // namespace

int Layers::Add(std::string_view name) {
    // Adding a name again returns its first index, so modules can share a layer.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& table = names();
    for (int i = 0; i < kCount; ++i) {
        if (table[i].empty()) {
            table[i] = name;
            return i;
        }
    }
    return -1;
}

int Layers::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first free slot.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int i = 0; i < kCount; ++i)
        if (table[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names()[layer] : none;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // Layers 1 and 3 give 2 | 8 = 10; an unknown name becomes Bit(-1), which is 0.
    for (std::string_view name : layerNames) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
