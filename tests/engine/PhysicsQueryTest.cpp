/*
 * Casts rays and boxes and tests circles and points against one fixed row of colliders, then
 * compares the names found. The fixture builds the row before each test, and the expected
 * distances follow from its positions and sizes. The disabled and inactive boxes sit where many
 * queries pass, so a query that failed to skip them would return an extra or a wrong name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"

namespace physics_test {
namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    // A row along x: Start (contains the origin), Box, a trigger Ring, Far beyond the ray, and
    // an Off box (disabled collider) and a Hidden one (inactive object) in the way.
    void SetUp() override {
        obstacle = Layers::Add("Obstacle");
        // Extents along x are: Start -1 to 1, Box 2.5 to 3.5, Off 4.25 to 4.75, Hidden 4.75 to
        // 5.25, Ring 5.5 to 6.5 and Far 11.5 to 12.5.
        AddBox(Object("Start", {0, 0}), {2, 2});
        AddBox(Object("Box", {3, 0}));
        auto* ring = Object("Ring", {6, 0});
        ring->AddComponent<CircleCollider2D>()->SetTrigger(true);
        // Ring alone leaves the default layer, so a mask of this layer singles it out.
        ring->SetLayer(obstacle);
        AddBox(Object("Far", {12, 0}));
        AddBox(Object("Off", {4.5f, 0}), {0.5f, 0.5f})->SetEnabled(false);
        auto* hidden = Object("Hidden", {5, 0});
        AddBox(hidden, {0.5f, 0.5f});
        hidden->SetActive(false);
    }
    // Joins the names in the order of the hits, so comparing the string checks the order as well
    // as the set.
    static std::string Names(const std::vector<RaycastHit2D>& hits) {
        std::string names;
        for (const auto& h : hits)
            names += (names.empty() ? "" : " ") + h.collider->gameObject().name();
        return names;
    }
    int obstacle = -1;
};

TEST_F(PhysicsQueryTest, RaycastAllHitsEveryColliderNearestFirstTheOneAroundTheOriginAtZero) {
    // The direction has length 2, yet distances stay in world units: the ray ends at 0.2 + 8 =
    // 8.2, short of Far at 11.5.
    const auto hits = Physics2D::RaycastAll({0.2f, 0}, {2, 0}, 8);
    EXPECT_EQ(Names(hits), "Start Box Ring");
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0);
    // A ray that starts inside a collider has no face to report, so the point is the origin and
    // the normal is the reversed direction.
    EXPECT_EQ(hits[0].point, (Vec2{0.2f, 0}));
    EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
    // Box's near face is at 2.5, and 2.5 - 0.2 = 2.3.
    EXPECT_NEAR(hits[1].distance, 2.3, 1e-4);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-5);
    EXPECT_NEAR(hits[2].point.x, 5.5, 1e-4);

    // The leftward ray from 20 runs 18.4 to x = 1.6, past Box but short of Start's face at 1. A
    // zero direction finds nothing even inside Box, while a zero length with a direction still
    // finds it.
    struct {
        Vec2 origin, direction;
        float distance;
        LayerMask layers;
        const char* expected;
    } cases[] = {
        {{0.2f, 0}, {1, 0}, Physics2D::kInfinity, Layers::kAll, "Start Box Ring Far"},
        {{0.2f, 0}, {1, 0}, 8, Layers::Bit(obstacle), "Ring"},
        {{0.2f, 0}, {1, 0}, 8, Layers::GetMask({"Default"}), "Start Box"},
        {{20, 0}, {-1, 0}, 18.4f, Layers::kAll, "Far Ring Box"},
        {{0, 5}, {0, 1}, 10, Layers::kAll, ""},
        {{3, 0}, {0, 0}, 10, Layers::kAll, ""},  // no direction
        {{3, 0}, {0, 1}, 0, Layers::kAll, "Box"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(Physics2D::RaycastAll(c.origin, c.direction, c.distance, c.layers)),
                  c.expected)
            << c.origin.x << "," << c.origin.y << " towards " << c.direction.x << ","
            << c.direction.y;
}

TEST_F(PhysicsQueryTest, BoxCastCountsAnOverlapAtTheStartAsAHitAtDistanceZero) {
    // SweptIntoTheBox must close gaps of 0.5 in x and 1 in y; moving diagonally it touches after 1
    // in each, a path of sqrt(2). TurnedBox reaches sqrt(0.5) ahead of its centre instead of 0.5,
    // so 11.5 - 8.5 = 3 shrinks by that much. FallsShort has 2 to travel across a gap of 2.5.
    struct {
        const char* name;
        Vec2 center, size;
        float angle;
        Vec2 direction;
        float distance;
        LayerMask layers;
        const char* hit;  // nullptr: none
        float hitDistance;
    } cases[] = {
        {"StartsInside", {0.5f, 0.5f}, {0.5f, 0.5f}, 0, {1, 0}, 2, Layers::kAll, "Start", 0},
        {"TouchingCounts", {1.5f, 0}, {1, 1}, 0, {0, 1}, 2, Layers::kAll, "Start", 0},
        {"SweptIntoTheBox", {1.5f, 2}, {1, 1}, 0, {1, -1}, 5, Layers::kAll, "Box", std::sqrt(2.0f)},
        {"SweptAlongTheRow", {8.5f, 0}, {1, 1}, 0, {1, 0}, 5, Layers::kAll, "Far", 2.5f},
        {"TurnedBox", {8.5f, 0}, {1, 1}, 45, {1, 0}, 5, Layers::kAll, "Far", 3 - std::sqrt(0.5f)},
        {"FallsShort", {8.5f, 0}, {1, 1}, 0, {1, 0}, 2, Layers::kAll, nullptr, 0},
        {"MaskedOut", {8.5f, 0}, {1, 1}, 0, {-1, 0}, 5, Layers::Bit(obstacle), "Ring", 1.5f},
        {"OnlyOverlapWithoutDistance", {3, 0.9f}, {1, 1}, 0, {1, 0}, 0, Layers::kAll, "Box", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit =
            Physics2D::BoxCast(c.center, c.size, c.angle, c.direction, c.distance, c.layers);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        // An expected miss has no collider or distance to compare.
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.hitDistance, 0.015);  // Box2D's skin between boxes
    }
    const auto hit = Physics2D::BoxCast({8.5f, 0}, {1, 1}, 0, {1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);  // away from the face hit
    EXPECT_NEAR(hit->point.x, 11.5, 0.02);
}

TEST_F(PhysicsQueryTest, OverlapCircleAllFindsTriggersAndHonoursLayers) {
    auto names = [](const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->gameObject().name());
        // Sorting keeps the test independent of the order in which overlaps are returned.
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // Radius 1.1 spans 3.4 to 5.6 and reaches both Box at 3.5 and Ring at 5.5; radius 0.9 spans
    // 3.6 to 5.4 and reaches neither, though Off and Hidden lie within it.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4.5f, 0}, 1.1f)), (Names{"Box", "Ring"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4.5f, 0}, 0.9f)), Names{});
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({4.5f, 0}, 1.1f, Layers::Bit(obstacle))),
              Names{"Ring"});
    // The circle lies wholly inside Box, so touching an edge is not required.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({3, 0}, 0.1f)), Names{"Box"});
}

TEST_F(PhysicsQueryTest, OverlapPointPicksTheColliderNearestTheViewer) {
    auto* front = Object("Front", {3, 0.4f});
    // Object places things at z = 0, so z is set here; the smaller z counts as nearer the viewer.
    front->transform().SetPosition({3, 0.4f, -1});
    AddBox(front);
    // Front spans y from -0.1 to 0.9 and Box from -0.5 to 0.5: y = 0.2 is in both, and -0.3 in Box
    // alone.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.2f})->gameObject().name(), "Front");
    EXPECT_EQ(Physics2D::OverlapPoint({3, -0.3f})->gameObject().name(), "Box");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.2f}, Layers::Bit(obstacle)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0.4f})->gameObject().name(), "Ring");
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 0}), nullptr);  // the disabled one
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);     // the inactive one
}

}  // namespace
}  // namespace physics_test
