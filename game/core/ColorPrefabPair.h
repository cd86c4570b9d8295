// Which square template goes with which colour: the list a race's boosters and screens look in.
#pragma once

#include <vector>

#include "game/core/SquareColorType.h"

namespace engine {
class Template;
}

namespace Tovrik::Core {

// A colour and the square template of that colour.
struct ColorPrefabPair {
    SquareColorType color = SquareColorType::None;
    const engine::Template* prefab = nullptr;
};

// The template of the first pair with the colour, or none.
inline const engine::Template* FindPrefab(const std::vector<ColorPrefabPair>& pairs,
                                          SquareColorType color) {
    for (const auto& pair : pairs)
        if (pair.color == color) return pair.prefab;
    return nullptr;
}

}  // namespace Tovrik::Core
