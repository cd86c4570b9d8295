/*
 * Connects the engine's module calls to one Simulation: steps and gravity pass through to it, and
 * a changed collision matrix is followed by a refilter.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/Runtime.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<detail::Simulation>(matrix_)) {}

// Defined here because unique_ptr needs the complete Simulation type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    return Runtime::Exists() ? Runtime::Current().GetModule<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    return detail::FromB2(simulation_->world().GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    simulation_->world().SetGravity(detail::ToB2(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    matrix_.Set(layerA, layerB, collide);
    simulation_->Refilter();
}

void PhysicsWorld::PhysicsStep(double dt) {
    simulation_->Step(static_cast<float>(dt));
}

void PhysicsWorld::SceneUnloaded() {
    // The matrix is reset before Refilter, so pairs are judged by the cleared rules.
    matrix_.Reset();
    simulation_->RestartIfEmpty();
    simulation_->Refilter();
}

}  // namespace engine
