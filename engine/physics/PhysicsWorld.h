// The physics module: one world for every loaded object, persistent ones included, stepped once
// per fixed step after FixedUpdate. Box2D's contact events are recorded during its step and the
// callbacks go out after it, in recorded order, each receiver checked as it is reached.
//
// Callbacks run when Box2D's step has returned and the world is unlocked, so what they change
// (velocities, transforms, enable flags, body types, triggers, objects made or destroyed) applies
// at once; the end contacts that causes join the running dispatch. An object destroyed at once
// (DestroyImmediate) from a callback is gone before its end contacts are reached, so the other
// parties hear nothing of it: callbacks use Destroy, which keeps it until the frame's end.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/scene/EngineModule.h"

namespace engine {

namespace detail {
class Simulation;
}

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The module of the current runtime, or nullptr when it has none.
    static PhysicsWorld* Current();

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Scene data: a scene load resets every pair to colliding (and, when no persistent object
    // keeps a body, the world itself, so a reloaded scene steps as it did the first time). Pairs
    // already touching are judged again at the next step; an object's own layer change counts
    // for pairs that meet later.
    const CollisionMatrix& collisionMatrix() const { return matrix_; }
    void SetLayerCollision(int layerA, int layerB, bool collide);

    void PhysicsStep(double dt) override;
    void SceneUnloaded() override;

    detail::Simulation& simulation() { return *simulation_; }

private:
    CollisionMatrix matrix_;
    std::unique_ptr<detail::Simulation> simulation_;
};

}  // namespace engine
