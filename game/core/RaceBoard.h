// The race's board: the view every race scene shows and the room its walls fence the squares
// in. The race scenes build their camera and walls from it, the editor places objects only on it
// and the user-map loader skips what lies off it, so that a map made in the editor is the map
// that is raced.
#pragma once

#include "engine/core/Math.h"

namespace Tovrik::Core::RaceBoard {

// Half the height of the view in world units.
inline constexpr float VIEW_HALF_HEIGHT = 10;
// The view's width over its height on every screen: a race, and a map made in the editor, has
// the same board whatever the phone's shape.
inline constexpr float VIEW_ASPECT = 9.0f / 16.0f;
inline constexpr float VIEW_HALF_WIDTH = VIEW_HALF_HEIGHT * VIEW_ASPECT;

// The top wall's underside, below the coin display and the countdown bar, and the bottom wall's
// top side.
inline constexpr float TOP = 7.6f;
inline constexpr float BOTTOM = -9.6f;
// The side walls stand centred on the view's edges, so half of each lies inside the view.
inline constexpr float SIDE_WALL_THICKNESS = 0.6f;
inline constexpr float HALF_WIDTH = VIEW_HALF_WIDTH - SIDE_WALL_THICKNESS / 2;

// Whether a point lies between the walls (on their faces counts); never for a NaN.
constexpr bool Contains(engine::Vec2 p) {
    return p.x >= -HALF_WIDTH && p.x <= HALF_WIDTH && p.y >= BOTTOM && p.y <= TOP;
}

}  // namespace Tovrik::Core::RaceBoard
