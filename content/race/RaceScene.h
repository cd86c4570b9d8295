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
// The view's width over its height on every screen: a race, and a map made in the editor, has
// the same board whatever the phone's shape.
inline constexpr float kViewAspect = 9.0f / 16.0f;

void BuildRaceSceneFrame(const Tovrik::Core::MapData& map);
// The main camera and the backdrop of a race, which the editor shares so that a map is played
// where it was placed. The camera's view is the 9:16 reference view on every screen, centred.
void BuildRaceCamera();
void BuildBackdrop();

// A copy of the template at a world position, turned (degrees) and scaled.
engine::GameObject* Place(const engine::Template& t, engine::Vec2 at, float rotation = 0,
                          engine::Vec2 scale = {1, 1});

}  // namespace content
