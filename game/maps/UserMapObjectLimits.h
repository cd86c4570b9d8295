// The bounds a user-map object must keep before the loader places it: the physics and the screen
// break on numbers that are not finite, huge or nearly flat, and an object off the race's board
// would never be reached, or a square on it never finish.
#pragma once

#include "game/maps/UserMapObjectData.h"

namespace Tovrik::Core {

inline constexpr float MAX_USER_MAP_SCALE = 100;
inline constexpr float MIN_USER_MAP_SCALE = 0.01f;

struct UserMapObjectCheck {
    enum class Verdict { Accepted, Clamped, OffBoard, Rejected };

    Verdict verdict = Verdict::Accepted;
    // The record as it may be placed: clamped when the verdict says so.
    MapEditor::UserMapObjectData object;
};

// A record holding any number that is not finite is rejected, one whose position lies off the
// race's board is off the board; otherwise each scale's size is clamped to
// MIN_USER_MAP_SCALE..MAX_USER_MAP_SCALE, sign kept (a zero scale becomes positive).
UserMapObjectCheck CheckUserMapObject(const MapEditor::UserMapObjectData& object);

}  // namespace Tovrik::Core
