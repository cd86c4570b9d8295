// Internal to engine/physics: one begin, stay or end between two colliders, as recorded for the
// dispatch after the step.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Vec2 normal;            // from a towards b
    Vec2 relativeVelocity;  // of a relative to b
    std::array<Vec2, 2> points{};
    int pointCount = 0;
};

}  // namespace engine::detail
