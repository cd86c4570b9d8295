// The built-in race maps in the order the map list shows them, each with its descriptor (the
// thumbnail drawn from its layout) and the builder of its scene.
#pragma once

#include <functional>
#include <vector>

#include "game/core/MapData.h"

namespace content {

struct BuiltInMap {
    Tovrik::Core::MapData data;  // data.sceneToLoad names the scene
    std::function<void()> build;
};

const std::vector<BuiltInMap>& BuiltInMaps();

}  // namespace content
