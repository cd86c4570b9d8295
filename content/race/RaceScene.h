// What every race scene is built on: the services and the long-lived managers first, the main
// camera, the map's descriptor, the race's screens on the first canvas, and the arena's backdrop
// and walls.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "game/core/MapData.h"

namespace engine {
class GameObject;
}

namespace content {

// Half the height of the view in world units; the arena is 20 units tall.
inline constexpr float kViewHalfHeight = 10;

void BuildRaceSceneFrame(const Tovrik::Core::MapData& map);

// A copy of the template at a world position, turned (degrees) and scaled.
engine::GameObject* Place(const engine::Template& t, engine::Vec2 at, float rotation = 0,
                          engine::Vec2 scale = {1, 1});

}  // namespace content
