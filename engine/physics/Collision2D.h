// What a solid contact callback receives: seen from the receiver, about the other party.
#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    // Unit length, pointing from the other collider towards the receiver.
    Vec2 normal;
};

struct Collision2D {
    GameObject* gameObject = nullptr;   // the other object
    Collider2D* collider = nullptr;     // the other collider
    Collider2D* ownCollider = nullptr;  // the receiver's collider that touches it
    Rigidbody2D* rigidbody = nullptr;   // the other collider's body, none for a static collider
    // Velocity of the other party relative to the receiver at the first contact point. Sampled
    // before the solver for a begin, so dot(relativeVelocity, normal) is the closing speed:
    // positive while the two approach.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> points{};
    int pointCount = 0;  // 0 for an end

    std::span<const ContactPoint2D> contacts() const {
        return {points.data(), static_cast<std::size_t>(pointCount)};
    }
};

}  // namespace engine
