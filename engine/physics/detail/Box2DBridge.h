// Internal to engine/physics: the Box2D side of bodies and colliders. Only engine/physics
// sources include this header, so Box2D never reaches the game.
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace detail {

class Simulation;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Every fixture belongs to a collider; a body belongs to a Rigidbody2D, or to nothing when it is
// the static body of a collider without one.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

struct BodyBackend {
    Simulation* simulation = nullptr;
    b2Body* body = nullptr;
    // The pose last exchanged with the transform, so an unmoved body writes nothing back.
    b2Vec2 syncedPosition{0, 0};
    float syncedAngle = 0;
};

struct FixtureBackend {
    Simulation* simulation = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    Ref<Rigidbody2D> attached;
};

}  // namespace detail
}  // namespace engine
