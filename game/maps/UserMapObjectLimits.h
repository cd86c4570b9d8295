// The bounds a user-map object must keep before the loader places it: the physics and the screen
// break on numbers that are not finite, very far away, huge or nearly flat.
#pragma once

#include "game/maps/UserMapObjectData.h"

namespace Tovrik::Core {

inline constexpr float kMaxUserMapCoordinate = 1000;
inline constexpr float kMaxUserMapScale = 100;
inline constexpr float kMinUserMapScale = 0.01f;

struct UserMapObjectCheck {
    enum class Verdict { Accepted, Clamped, Rejected };

    Verdict verdict = Verdict::Accepted;
    // The record as it may be placed: clamped when the verdict says so.
    MapEditor::UserMapObjectData object;
};

// A record holding any number that is not finite is rejected; otherwise positions are clamped to
// ±kMaxUserMapCoordinate and each scale's size to kMinUserMapScale..kMaxUserMapScale, sign kept
// (a zero scale becomes positive).
UserMapObjectCheck CheckUserMapObject(const MapEditor::UserMapObjectData& object);

}  // namespace Tovrik::Core
