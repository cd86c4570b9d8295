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

// Every fixture belongs to a collider.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct BodyBackend {
    Simulation* simulation = nullptr;
    b2Body* body = nullptr;
    std::size_t pose = 0;  // its entry in the simulation's pose table
};

struct FixtureBackend {
    Simulation* simulation = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    Ref<Rigidbody2D> attached;
};

}  // namespace detail
}  // namespace engine
