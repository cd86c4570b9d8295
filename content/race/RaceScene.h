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

void BuildRaceSceneFrame(const Tovrik::Core::MapData& map);
// The main camera and the backdrop of a race, which the editor shares so that a map is played
// where it was placed. The camera's view is the 9:16 reference view on every screen, centred.
void BuildRaceCamera();
void BuildBackdrop();

// A copy of the template at a world position, turned (degrees) and scaled.
engine::GameObject* Place(const engine::Template& t, engine::Vec2 at, float rotation = 0,
                          engine::Vec2 scale = {1, 1});

}  // namespace content
