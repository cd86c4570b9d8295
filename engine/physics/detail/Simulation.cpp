/*
 * Advances the Box2D world by one step and carries the results to the scene. Requested moves
 * become velocities for that step, the world steps while the recorder queues contacts, the old
 * velocities return, and moved bodies are written to their transforms. Step delivers the queued
 * contacts last, when the world is unlocked. Each backend holds its body's index in the pose
 * table, so whatever shifts entries must update both.
 */
#include "engine/physics/detail/Simulation.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

Simulation::Simulation(const CollisionMatrix& matrix) : filter_(matrix) {
    MakeWorld({0, -9.81f});
}

// The world keeps raw pointers to the filter and the recorder, and a new one has neither until
// they are set here. Both are declared before world_, so the world is destroyed first.
void Simulation::MakeWorld(b2Vec2 gravity) {
    world_ = std::make_unique<b2World>(gravity);
    world_->SetContactFilter(&filter_);
    world_->SetContactListener(&recorder_);
    world_->SetAllowSleeping(true);
}

void Simulation::RestartIfEmpty() {
    if (world_->GetBodyCount() > 0 || world_->IsLocked()) return;
    moves_.clear();
    MakeWorld(world_->GetGravity());
}

Simulation::~Simulation() = default;

void Simulation::Step(float dt) {
    recorder_.BeginStep();
    StartMoves(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Clears the moves before any transform is written, so a move requested by a listener during
    // the write-back waits for the next step.
    EndMoves();
    WriteBack();
    if (AnyStayReceivers()) recorder_.RecordStays(*world_);
    DeliverPending();
}

// Looked for again only when the hierarchy changed; a world where nobody takes stays is spared
// the walk over its contacts.
bool Simulation::AnyStayReceivers() {
    Runtime& rt = Runtime::Current();
    const std::uint64_t version = rt.lifecycle().hierarchyVersion();
    if (version == stayCheckVersion_) return anyStayReceivers_;
    stayCheckVersion_ = version;
    anyStayReceivers_ = false;
    rt.ForEachObject(true, [&](GameObject& go) {
        for (const Component* c : go.contactReceivers())
            if (c->ReceivesContacts() && (c->HasContactHandler(false, ContactPhase::Stay) ||
                                          c->HasContactHandler(true, ContactPhase::Stay)))
                anyStayReceivers_ = true;
        return anyStayReceivers_;
    });
    return anyStayReceivers_;
}

// Keeps one entry for a body, and the last target wins. With two, StartMoves would save the first
// move's velocity as the second's old one, and EndMoves would leave the body with it.
void Simulation::RequestMove(Rigidbody2D& body, Vec2 target) {
    auto same = [&](const Move& m) { return m.body == &body; };
    if (auto it = std::find_if(moves_.begin(), moves_.end(), same); it != moves_.end()) {
        it->target = target;
        return;
    }
    moves_.push_back({&body, target, {}});
}

void Simulation::StartMoves(float dt) {
    for (Move& m : moves_) {
        Rigidbody2D* rb = m.body.Get();
        b2Body* body = rb ? rb->backend_->body : nullptr;
        if (!body) continue;
        m.velocity = body->GetLinearVelocity();
        // The velocity that covers the distance in one step: with dt 0.02, a target 0.1 away gives
        // 5. The step must not be zero.
        body->SetLinearVelocity((1.0f / dt) * (ToB2(m.target) - body->GetPosition()));
        body->SetAwake(true);
    }
}

void Simulation::EndMoves() {
    for (const Move& m : moves_)
        if (Rigidbody2D* rb = m.body.Get(); rb && rb->backend_->body)
            rb->backend_->body->SetLinearVelocity(m.velocity);
    moves_.clear();
}

void Simulation::AddBody(BodyBackend& body, Transform& transform) {
    body.pose = poses_.size();
    poses_.push_back(
        {body.body, &transform, &body, body.body->GetPosition(), body.body->GetAngle()});
}

void Simulation::RemoveBody(const BodyBackend& body) {
    poses_[body.pose] = {};
    ++poseGaps_;
    // Compacting during the write-back would shift entries under its index, so WriteBack compacts
    // when its walk is over.
    if (!writingBack_) CompactPosesIfSparse();
}

void Simulation::CompactPosesIfSparse() {
    // With 5 entries, 2 gaps stay (4 < 5) and a third starts the compaction (6 >= 5).
    if (poseGaps_ == 0 || 2 * poseGaps_ < poses_.size()) return;
    std::size_t kept = 0;
    for (Pose& pose : poses_) {
        if (!pose.body) continue;
        pose.backend->pose = kept;
        poses_[kept++] = pose;
    }
    poses_.resize(kept);
    poseGaps_ = 0;
}

void Simulation::PoseSynced(const BodyBackend& body) {
    Pose& pose = poses_[body.pose];
    pose.syncedPosition = body.body->GetPosition();
    pose.syncedAngle = body.body->GetAngle();
}

// Newest first, in Box2D's order. A listener that removes a body leaves a gap, closed after the
// walk; one that adds a body adds it past the walk's start.
void Simulation::WriteBack() {
    const Transform::SimulatedPoses simulated;
    writingBack_ = true;
    for (std::size_t i = poses_.size(); i-- > 0;) {
        Pose& pose = poses_[i];
        if (!pose.body) continue;
        const b2Body& body = *pose.body;
        if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) continue;
        const b2Vec2 p = body.GetPosition();
        const float angle = body.GetAngle();
        const bool moved = p != pose.syncedPosition, turned = angle != pose.syncedAngle;
        // Stored before the transform is set: a listener may add a body, and the growing table
        // would leave this reference dangling.
        pose.syncedPosition = p;
        pose.syncedAngle = angle;
        Transform& t = *pose.transform;
        if (moved && turned)
            t.SetPositionAndRotation({p.x, p.y, t.position().z}, angle * kRad2Deg);
        else if (moved)
            t.SetPosition({p.x, p.y, t.position().z});
        else if (turned)
            t.SetRotation(angle * kRad2Deg);
    }
    writingBack_ = false;
    CompactPosesIfSparse();
}

void Simulation::DeliverPending() {
    auto& events = recorder_.events();
    if (dispatching_ || events.empty()) return;
    dispatching_ = true;
    // Callbacks may end more contacts; those events join the end of this same pass.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A copy, since a callback that ends a contact appends to the vector and may reallocate
        // it.
        const ContactEvent event = events[i];
        dispatcher_.Deliver(event);
    }
    events.clear();
    dispatching_ = false;
}

void Simulation::Teleported(b2Body& body) {
    // A disabled body has no broad-phase proxies, so the GetAABB below would have nothing to read.
    if (!body.IsEnabled()) return;
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);
        return;
    }
    // The contact list wakes what the static body touched at its old place, the AABB query what it
    // overlaps at the new one.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        world_->QueryAABB(&waker, f->GetAABB(0));
}

// Box2D's Refilter flags the existing contacts and touches the proxies, so pairs the old matrix
// refused are considered again too.
void Simulation::Refilter() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

}  // namespace engine::detail
