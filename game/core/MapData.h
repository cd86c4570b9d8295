// The descriptor of a built-in map, and the scene component that names the map a scene plays.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace Tovrik::Core {

struct MapData {
    std::string mapDisplayName;
    std::string sceneToLoad;  // also the map's key among the unlocked maps
    const engine::Sprite* mapThumbnail = nullptr;
    float lastSquareStandingCountdownOverride = 0;  // used when greater than 0
    std::string assetName;  // the descriptor's own name, which messages about it give
};

class MapInfoProvider : public engine::Component {
    ENGINE_COMPONENT(MapInfoProvider)

public:
    const MapData* currentMapData = nullptr;
};

}  // namespace Tovrik::Core
