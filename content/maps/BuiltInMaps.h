// The built-in race maps in the order the map list shows them, each with the builder of its scene.
#pragma once

#include <vector>

#include "game/core/MapData.h"

namespace content {

struct BuiltInMap {
    const Tovrik::Core::MapData& data;  // data.sceneToLoad names the scene
    void (*build)();
};

const std::vector<BuiltInMap>& BuiltInMaps();

}  // namespace content
