/*
 * Answers ray, box, circle and point queries against the current physics world. Non-finite
 * positions or directions, or no world, give the empty result. FixturesIn gathers candidates from
 * Box2D's broad phase, and an exact test settles each: TestPoint, Separation or a shape cast.
 * RaycastAll adds Box2D's own ray cast. No state is kept between calls.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using detail::ColliderOf;
using detail::FromB2;
using detail::ToB2;

// Box2D needs finite rays and sweeps.
constexpr float kFarthest = 1e5f;
// Absorbs rounding in Separation, so shapes that exactly touch, at a gap of 0, count as
// overlapping.
constexpr float kTouching = 10 * b2_epsilon;

b2World* CurrentWorld() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? &world->simulation().world() : nullptr;
}

// Fixtures exist only for enabled colliders of active objects, so the layer is all to check.
bool Accepts(b2Fixture* fixture, LayerMask layers) {
    return (Layers::Bit(ColliderOf(fixture)->gameObject().layer()) & layers) != 0;
}

// Box2D compares its enlarged broad-phase boxes here, so a fixture found may still miss the box:
// callers must test the real shape.
std::vector<b2Fixture*> FixturesIn(b2World& world, const b2AABB& box, LayerMask layers) {
    struct Collect final : b2QueryCallback {
        LayerMask layers;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            if (Accepts(fixture, layers)) found.push_back(fixture);
            return true;
        }
    } collect;
    collect.layers = layers;
    world.QueryAABB(&collect, box);
    return collect.found;
}

b2AABB AroundPoint(b2Vec2 p) {
    const b2Vec2 e{b2_epsilon, b2_epsilon};
    return {p - e, p + e};
}

// A circle's radius is part of its shape; a polygon's is only Box2D's contact skin.
float OwnRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

// Distance between the two exact outlines; zero or less when they overlap.
float Separation(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    // Without radii b2Distance measures to a circle's centre and never goes below 0; taking the
    // radius off afterwards gives the gap. A circle of radius 0.5 centred 0.3 from a box edge
    // gives 0.3 - 0.5 = -0.2, an overlap.
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance - OwnRadius(a) - OwnRadius(b);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask layers) {
    std::vector<RaycastHit2D> hits;
    ENGINE_CHECK_FINITE_RETURN(origin, hits);
    ENGINE_CHECK_FINITE_RETURN(direction, hits);
    // An endless ray is the default; only a NaN length is refused.
    ENGINE_CHECK_RETURN(!std::isnan(distance), hits, "distance is not a number");
    b2World* world = CurrentWorld();
    const Vec2 dir = direction.Normalized();
    // A zero direction or negative length gives no hits; a length of 0 goes on to report colliders
    // around the origin.
    if (!world || dir == Vec2{} || !(distance >= 0)) return hits;
    distance = std::min(distance, kFarthest);

    // Box2D's ray cast skips shapes that contain the origin: a point test finds those.
    const b2Vec2 start = ToB2(origin);
    for (b2Fixture* f : FixturesIn(*world, AroundPoint(start), layers))
        if (f->TestPoint(start)) hits.push_back({ColliderOf(f), origin, -dir, 0});
    // An origin exactly on a circle's edge passes the point test and is met again by the ray at
    // fraction 0, so the callback skips colliders among these first hits.
    const std::size_t inside = hits.size();

    struct Ray final : b2RayCastCallback {
        LayerMask layers;
        float length;
        std::vector<RaycastHit2D>* hits;
        std::size_t inside;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Formed on each call, because push_back may move the storage and leave kept iterators
            // dangling.
            auto first = hits->begin(), last = first + static_cast<std::ptrdiff_t>(inside);
            if (Accepts(f, layers) &&
                std::none_of(first, last, [&](const RaycastHit2D& h) { return h.collider == c; }))
                hits->push_back({c, FromB2(point), FromB2(normal), fraction * length});
            return 1;  // go on with the whole ray: every hit counts
        }
    } ray;
    ray.layers = layers;
    // The clamped length: fraction 0.25 of a ray of length 20 is distance 5, while infinity would
    // spoil the product.
    ray.length = distance;
    ray.hits = &hits;
    ray.inside = inside;
    if (distance > 0) world->RayCast(&ray, start, ToB2(origin + dir * distance));

    // Box2D reports hits in no order of distance; ties stay in the order found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit2D> Physics2D::BoxCast(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                               float distance, LayerMask layers) {
    ENGINE_CHECK_FINITE_RETURN(center, std::nullopt);
    ENGINE_CHECK_FINITE_RETURN(size, std::nullopt);
    ENGINE_CHECK_FINITE_RETURN(angle, std::nullopt);
    ENGINE_CHECK_FINITE_RETURN(direction, std::nullopt);
    ENGINE_CHECK_RETURN(!std::isnan(distance), std::nullopt, "distance is not a number");
    b2World* world = CurrentWorld();
    if (!world) return std::nullopt;
    const Vec2 dir = direction.Normalized();
    // With no direction or no positive length the cast becomes an overlap test at the start.
    distance = dir == Vec2{} || !(distance > 0) ? 0.0f : std::min(distance, kFarthest);

    b2PolygonShape box;
    // A size of 2 by 1 gives half extents 1 and 0.5; the minimum keeps a zero size a valid
    // polygon.
    box.SetAsBox(std::max(std::fabs(size.x) / 2, Collider2D::kMinHalfExtent),
                 std::max(std::fabs(size.y) / 2, Collider2D::kMinHalfExtent));
    box.m_radius = 0;  // the exact box, without Box2D's skin
    const b2Transform start(ToB2(center), b2Rot(angle * kDeg2Rad));
    const b2Vec2 travel = ToB2(dir * distance);
    b2AABB swept, end;
    box.ComputeAABB(&swept, start, 0);
    box.ComputeAABB(&end, b2Transform(start.p + travel, start.q), 0);
    // The angle is fixed, so both end boxes joined cover the path. An unrotated 1 by 1 box moved
    // by (10, 10) from the origin gives -0.5 to 10.5 on both axes, corners it never visits
    // included.
    swept.Combine(end);

    // 2.4.1 has no world cast: test each candidate of the swept box for an overlap, then cast.
    std::optional<RaycastHit2D> best;
    for (b2Fixture* f : FixturesIn(*world, swept, layers)) {
        const b2Transform& at = f->GetBody()->GetTransform();
        // Checked first because b2ShapeCast reports no hit for shapes that overlap at the start.
        // Once held, a hit at distance 0 is not replaced.
        if (Separation(box, start, *f->GetShape(), at) < kTouching) {
            if (!best || best->distance > 0) best = RaycastHit2D{ColliderOf(f), center, -dir, 0};
            continue;
        }
        if (distance == 0) continue;
        b2ShapeCastInput input;
        // The fixture is the still shape A and the box the moving B, so the normal points from the
        // fixture towards the box.
        input.proxyA.Set(f->GetShape(), 0);
        input.proxyB.Set(&box, 0);
        input.transformA = at;
        input.transformB = start;
        input.translationB = travel;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) continue;
        const float hitDistance = output.lambda * distance;
        if (!best || hitDistance < best->distance)
            best = RaycastHit2D{ColliderOf(f), FromB2(output.point), FromB2(output.normal),
                                hitDistance};
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    std::vector<Collider2D*> found;
    ENGINE_CHECK_FINITE_RETURN(center, found);
    ENGINE_CHECK_FINITE_RETURN(radius, found);
    b2World* world = CurrentWorld();
    if (!world) return found;
    b2CircleShape circle;
    // A negative radius counts as 0 and finds what lies at the centre.
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform at(ToB2(center), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    for (b2Fixture* f : FixturesIn(*world, box, layers))
        if (Separation(circle, at, *f->GetShape(), f->GetBody()->GetTransform()) < kTouching)
            found.push_back(ColliderOf(f));
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layers) {
    ENGINE_CHECK_FINITE_RETURN(point, nullptr);
    b2World* world = CurrentWorld();
    if (!world) return nullptr;
    const b2Vec2 p = ToB2(point);
    Collider2D* top = nullptr;
    for (b2Fixture* f : FixturesIn(*world, AroundPoint(p), layers)) {
        if (!f->TestPoint(p)) continue;
        Collider2D* c = ColliderOf(f);
        // Only a strictly lower z replaces the choice, so equal ones keep the first found.
        if (!top || c->transform().position().z < top->transform().position().z) top = c;
    }
    return top;
}

}  // namespace engine
