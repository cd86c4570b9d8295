/*
 * Keeps one Box2D fixture in step with a component's state and place in the hierarchy. Awake finds
 * the simulation, OnEnable builds the fixture through Rebuild, and OnDisable removes it. Later
 * changes take one of two paths: a new body or trigger flag needs a full Rebuild, which ends
 * contacts, while size, offset and scale go through ShapeChanged, which keeps them. Subclasses
 * only supply ShapeAt; PlacementOnBody tells it where the object sits in the body's frame.
 */
#include "engine/physics/Collider2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/GameObject.h"

namespace engine {

using detail::ToB2;

Collider2D::Collider2D() : backend_(std::make_unique<detail::FixtureBackend>()) {}

// Defined here because the header only declares FixtureBackend, and unique_ptr needs the full type
// to delete it.
Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
    // Without a world the simulation stays null, and Rebuild then creates nothing.
    if (PhysicsWorld* world = PhysicsWorld::Current())
        backend_->simulation = &world->simulation();
    else
        Log::Error("{} on '{}' has no physics world to live in.", ClassName(), gameObject().name());
}

void Collider2D::OnEnable() {
    Rebuild();
}

void Collider2D::OnDisable() {
    DestroyFixture();
    // An object being destroyed tells the other parties in its destroy step.
    if (backend_->simulation && !gameObject().IsMarkedForDestroy())
        backend_->simulation->DeliverPending();
}

// The fixture went in the disable step that comes first.
void Collider2D::OnDestroy() {
    if (backend_->simulation) backend_->simulation->DeliverPending();
}

void Collider2D::OnTransformChanged() {
    detail::Simulation* sim = backend_->simulation;
    if (!sim || !isActiveAndEnabled()) return;
    // Re-parenting may put the collider under another body.
    if (FindBody() != backend_->attached.Get()) {
        Rebuild();
        sim->DeliverPending();
        return;
    }
    // On its own static body the shape's placement holds no position or rotation, so a move must
    // be given to the body itself. Only a scale change is left for ShapeChanged below.
    if (b2Body* own = backend_->ownBody) {
        const Transform& t = transform();
        own->SetTransform(ToB2(t.position().xy()), t.rotation() * kDeg2Rad);
        sim->Teleported(*own);
    }
    ShapeChanged();
}

Rigidbody2D* Collider2D::FindBody() const {
    // The search starts at this object, so its own body wins over a parent's. A body with
    // releasing_ set is passed over, which lets a Rebuild find the next one up.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && !rb->releasing_) return rb;
    return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return backend_->fixture ? backend_->attached.Get() : FindBody();
}

// The body's frame is its object's world position and rotation, without scale.
Collider2D::Placement Collider2D::PlacementOnBody(const Rigidbody2D* body) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    Placement p;
    p.scale = {scale.x, scale.y};
    // A body on the same object, or none, leaves position and angle at zero. Otherwise the world
    // difference is turned back into the body's frame: body at (1, 0) turned 90 degrees, collider
    // at (1, 2), difference (0, 2), position (2, 0).
    if (body && &body->gameObject() != &gameObject()) {
        const Transform& bt = body->transform();
        p.position = (t.position() - bt.position()).xy().Rotated(-bt.rotation());
        p.angle = t.rotation() - bt.rotation();
    }
    return p;
}

namespace {

// Gives a Box2D shape of the shape's kind the shape's geometry.
void Assign(const Collider2D::Shape& s, b2Shape& out) {
    // The casts rely on the target having the same kind as s. That holds for a live fixture
    // because a subclass's ShapeAt always returns one kind.
    if (s.kind == Collider2D::Shape::Kind::Box) {
        static_cast<b2PolygonShape&>(out).SetAsBox(s.halfExtents.x, s.halfExtents.y, ToB2(s.center),
                                                   s.angle * kDeg2Rad);
    } else {
        auto& circle = static_cast<b2CircleShape&>(out);
        circle.m_p = ToB2(s.center);
        circle.m_radius = s.radius;
    }
}

}  // namespace

void Collider2D::Rebuild() {
    // Must come before attached changes, since DestroyFixture uses it to update the mass of the
    // old body.
    DestroyFixture();
    detail::Simulation* sim = backend_->simulation;
    if (!sim || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = FindBody();
    backend_->attached = rb;
    b2Body* body = nullptr;
    if (rb) {
        body = rb->backend_->body;
        if (!body) return;  // the body's creation step adopts this collider
    } else {
        const Transform& t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.position().xy());
        def.angle = t.rotation() * kDeg2Rad;
        body = backend_->ownBody = sim->world().CreateBody(&def);
    }
    shape_ = ShapeAt(PlacementOnBody(rb));
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape& shape = shape_.kind == Shape::Kind::Box ? static_cast<b2Shape&>(box) : circle;
    Assign(shape_, shape);
    b2FixtureDef def;
    // CreateFixture copies the shape, so the locals above may go out of scope.
    def.shape = &shape;
    def.density = 1;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    // Lets code that holds only the fixture get back to this collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    backend_->fixture = body->CreateFixture(&def);
    onOwnBody_ = !rb || &rb->gameObject() == &gameObject();
    // Box2D recomputes a body's mass from its fixtures when one with density is added, so the
    // body's mass is applied again afterwards.
    if (rb) rb->ApplyMass();
}

// Box2D reports the end of the fixture's touching contacts from here.
void Collider2D::DestroyFixture() {
    b2Fixture* fixture = backend_->fixture;
    // ownBody is created only together with a fixture, so returning here leaves no static body
    // behind.
    if (!fixture) return;
    b2Body* body = fixture->GetBody();
    body->DestroyFixture(fixture);
    backend_->fixture = nullptr;
    onOwnBody_ = false;
    if (backend_->ownBody) {
        backend_->simulation->world().DestroyBody(backend_->ownBody);
        backend_->ownBody = nullptr;
    } else if (Rigidbody2D* rb = backend_->attached.Get()) {
        rb->ApplyMass();
    }
}

// Box2D allows a fixture's shape to change as long as its vertex count stays, which keeps the
// fixture's contacts: a resized collider goes on touching what it touched.
void Collider2D::ShapeChanged() {
    b2Fixture* fixture = backend_->fixture;
    if (!fixture) return;
    Rigidbody2D* rb = backend_->attached.Get();
    const Shape shape = ShapeAt(PlacementOnBody(rb));
    // Moving or turning an object that carries its own body ends here, as its shape in that body's
    // frame stays the same.
    if (shape == shape_) return;
    shape_ = shape;
    Assign(shape_, *fixture->GetShape());
    b2Body* body = fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad phase
    backend_->simulation->Teleported(*body);
    if (rb) rb->ApplyMass();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (!backend_->fixture) return;
    // A rebuild, rather than a flag change on the fixture, ends the contacts of the old kind;
    // DeliverPending then reports them at once.
    Rebuild();
    backend_->simulation->DeliverPending();
}

void Collider2D::SetFriction(float friction) {
    ENGINE_CHECK_FINITE(friction);
    friction_ = friction;
    // Box2D mixes friction when a contact forms, so existing contacts keep their old value.
    // Restitution behaves the same way.
    if (b2Fixture* f = backend_->fixture) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    ENGINE_CHECK_FINITE(bounciness);
    bounciness_ = bounciness;
    if (b2Fixture* f = backend_->fixture) f->SetRestitution(bounciness);
}

void Collider2D::SetOffset(Vec2 offset) {
    ENGINE_CHECK_FINITE(offset);
    offset_ = offset;
    ShapeChanged();
}

Bounds Collider2D::bounds() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // A placement in world space makes ShapeAt return the world shape, so this works without a
    // fixture or body.
    Placement world;
    world.position = t.position().xy();
    world.angle = t.rotation();
    world.scale = {scale.x, scale.y};
    const Shape s = ShapeAt(world);
    if (s.kind == Shape::Kind::Circle) return {s.center, Vec2{2, 2} * s.radius};
    // u and v are the turned half axes, and their absolute parts add up to the box's reach. Half
    // extents (2, 1) at 90 degrees give u (0, 2) and v (-1, 0), so half is (1, 2) and the size (2,
    // 4).
    const Vec2 u = Vec2{s.halfExtents.x, 0}.Rotated(s.angle);
    const Vec2 v = Vec2{0, s.halfExtents.y}.Rotated(s.angle);
    const Vec2 half{std::fabs(u.x) + std::fabs(v.x), std::fabs(u.y) + std::fabs(v.y)};
    return {s.center, half * 2};
}

void Collider2D::Describe(nlohmann::json& out) const {
    out["offset"] = {offset_.x, offset_.y};
    out["isTrigger"] = trigger_;
    out["enabled"] = enabled();
}

}  // namespace engine
