/*
 * Keeps a component's settings and its Box2D body in agreement. Setters store each value and pass
 * it on when a body exists, so values set earlier go into the body that Awake creates. That body
 * starts disabled, OnEnable and OnDisable switch it, and OnDestroy hands its colliders on before
 * destroying it. Without a physics world no body is made, and methods fall back to stored values
 * or do nothing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

const char* NameOf(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return "Dynamic";
        case BodyType::Kinematic:
            return "Kinematic";
        case BodyType::Static:
            return "Static";
    }
    return "";
}

// Box2D takes a mass of 0 or less as 1, so this floor keeps the body in agreement with mass():
// SetMass(-5) stores 1e-4.
constexpr float kMinMass = 1e-4f;

}  // namespace

using detail::FromB2;
using detail::ToB2;

Rigidbody2D::Rigidbody2D() : backend_(std::make_unique<detail::BodyBackend>()) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        Log::Error("Rigidbody2D on '{}' has no physics world to live in.", gameObject().name());
        return;
    }
    detail::Simulation& sim = world->simulation();
    const Transform& t = transform();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = false;  // until the enable step
    backend_->simulation = &sim;
    backend_->body = sim.world().CreateBody(&def);
    sim.AddBody(*backend_, transform());
    // The colliders' fixtures must be on the body before ApplyMass, which takes the centre and
    // inertia from them.
    AdoptColliders();
    ApplyMass();
    sim.DeliverPending();
}

void Rigidbody2D::OnEnable() {
    if (b2Body* body = backend_->body) body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    b2Body* body = backend_->body;
    if (!body) return;
    // Box2D ends the body's contacts inside this call, outside a step, so their events are sent
    // below.
    body->SetEnabled(false);
    // An object being destroyed tells the other parties in its destroy step.
    if (!gameObject().IsMarkedForDestroy()) backend_->simulation->DeliverPending();
}

void Rigidbody2D::OnDestroy() {
    b2Body* body = backend_->body;
    if (!body) return;
    // Set before the rebuilds, so that colliders look past this body for their next one. They must
    // leave before DestroyBody, which destroys every fixture still on it.
    releasing_ = true;
    ReleaseColliders();
    backend_->simulation->world().DestroyBody(body);
    backend_->simulation->RemoveBody(*backend_);
    // Cleared before delivery, so a callback that reaches this component finds no body: forces are
    // dropped and position() reads the transform.
    backend_->body = nullptr;
    backend_->simulation->DeliverPending();
}

// Colliders at or below this object that have no nearer body come onto this one.
void Rigidbody2D::AdoptColliders() {
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled() && c->FindBody() == this) c->Rebuild();
}

// The colliders on this body move to the next body up, or to static bodies of their own.
void Rigidbody2D::ReleaseColliders() {
    // Copied first, because Rebuild takes fixtures out of the list being walked; the Refs let a
    // collider that is gone by its turn be skipped.
    std::vector<Ref<Collider2D>> colliders;
    for (b2Fixture* f = backend_->body->GetFixtureList(); f; f = f->GetNext())
        colliders.emplace_back(detail::ColliderOf(f));
    for (const auto& c : colliders)
        if (c) c->Rebuild();
}

void Rigidbody2D::OnTransformChanged() {
    b2Body* body = backend_->body;
    if (!body) return;
    const Transform& t = transform();
    // The body jumps to the new pose without sweeping through what lies between, and keeps its
    // velocity.
    body->SetTransform(ToB2(t.position().xy()), t.rotation() * kDeg2Rad);
    backend_->simulation->PoseSynced(*backend_);
    backend_->simulation->Teleported(*body);
}

// Box2D derives mass from the shapes; the body keeps its own mass and scales the shapes'
// rotational inertia to it.
void Rigidbody2D::ApplyMass() {
    b2Body* body = backend_->body;
    if (!body || type_ != BodyType::Dynamic) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float centerTerm = b2Dot(data.center, data.center);
    // GetMassData gives inertia about the body's origin. Only the part about the centre of mass
    // scales with the mass ratio, so the offset term is taken off and put back for the new mass.
    // Shapes of mass 4, centre (1, 0) and I 6 with mass_ 2: 6 - 4 = 2 about the centre, then 2 *
    // 2/4 + 2 * 1 = 3.
    const float centralInertia = data.I - data.mass * centerTerm;
    if (data.mass > 0) data.I = centralInertia * (mass_ / data.mass) + mass_ * centerTerm;
    data.mass = mass_;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    b2Body* body = backend_->body;
    if (!body) return;
    body->SetType(ToB2(type));
    // SetType recomputes mass from the shapes, so the body's own mass is put back.
    ApplyMass();
    backend_->simulation->DeliverPending();
}

Vec2 Rigidbody2D::position() const {
    const b2Body* body = backend_->body;
    return body ? FromB2(body->GetPosition()) : transform().position().xy();
}

Vec2 Rigidbody2D::velocity() const {
    const b2Body* body = backend_->body;
    // The body answers first because forces and collisions change its velocity without touching
    // velocity_.
    return body ? FromB2(body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    ENGINE_CHECK_FINITE(velocity);
    velocity_ = velocity;
    if (b2Body* body = backend_->body) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* body = backend_->body;
    return body ? body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    ENGINE_CHECK_FINITE(degreesPerSecond);
    angularVelocity_ = degreesPerSecond;
    if (b2Body* body = backend_->body) body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    ENGINE_CHECK_FINITE(force);
    b2Body* body = backend_->body;
    if (!body) return;
    // An impulse of 6 on mass 2 adds 3 to the velocity at once; a force of 6 adds 6 / 2 * 0.02 =
    // 0.06 over a step of 0.02. Nothing is stored, so without a body the call is lost.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    ENGINE_CHECK_FINITE(torque);
    b2Body* body = backend_->body;
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

void Rigidbody2D::SetMass(float mass) {
    ENGINE_CHECK_FINITE(mass);
    mass_ = std::max(mass, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetLinearDamping(float damping) {
    ENGINE_CHECK_FINITE(damping);
    linearDamping_ = damping;
    if (b2Body* body = backend_->body) body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    ENGINE_CHECK_FINITE(damping);
    angularDamping_ = damping;
    if (b2Body* body = backend_->body) body->SetAngularDamping(damping);
}

void Rigidbody2D::SetGravityScale(float scale) {
    ENGINE_CHECK_FINITE(scale);
    gravityScale_ = scale;
    if (b2Body* body = backend_->body) body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* body = backend_->body) {
        body->SetFixedRotation(freeze);
        // A change of the flag makes Box2D zero the spin and recompute mass from the shapes, so
        // the own mass must be applied again.
        ApplyMass();
    }
}

void Rigidbody2D::SetContinuousDetection(bool continuous) {
    continuous_ = continuous;
    if (b2Body* body = backend_->body) body->SetBullet(continuous);
}

void Rigidbody2D::MovePosition(Vec2 target) {
    ENGINE_CHECK_FINITE(target);
    // Only a request: the simulation moves the body in the next step, and without a body it is
    // dropped.
    if (backend_->body) backend_->simulation->RequestMove(*this, target);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = backend_->body) body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    const b2Body* body = backend_->body;
    return body && !body->IsAwake();
}

void Rigidbody2D::Describe(nlohmann::json& out) const {
    // Read through the getter, so a body's live velocity is shown, or the stored one before it
    // exists.
    const Vec2 v = velocity();
    out["bodyType"] = NameOf(type_);
    out["velocity"] = {v.x, v.y};
    out["angularVelocity"] = angularVelocity();
    out["mass"] = mass_;
    out["sleeping"] = IsSleeping();
}

}  // namespace engine
