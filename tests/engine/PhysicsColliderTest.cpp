/*
 * Checks that a collider's size, offset, scale, flags and surface values reach the physics world,
 * including when they change at run time. The tests place objects through the fixture's helpers,
 * change a collider or a transform, and read the outcome from the bounds, a scene query, the
 * body's velocity or the contact log. Bounds, queries and contact ends are read straight after the
 * change, without a Step between, while contact begins are read after a Step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using PhysicsColliderTest = PhysicsTest;

// Size and offset are in local units, before scale and rotation; expected holds the world centre
// and the full world size.
struct BoundsCase {
    const char* name;
    bool circle;
    Vec2 size;  // box size, or radius in x for a circle
    Vec2 offset;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Bounds expected;
};

class ColliderBoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBoundsTest, BoundsAreTheExactWorldBoxRightAfterCreation) {
    const BoundsCase& c = GetParam();
    auto* go = Object("Shape", c.position);
    go->transform().SetRotation(c.rotation);
    go->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    Collider2D* collider = nullptr;
    if (c.circle) {
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(c.size.x);
        collider = circle;
    } else {
        collider = AddBox(go, c.size);
    }
    collider->SetOffset(c.offset);
    const Bounds b = collider->bounds();
    EXPECT_NEAR(b.center.x, c.expected.center.x, 1e-4);
    EXPECT_NEAR(b.center.y, c.expected.center.y, 1e-4);
    EXPECT_NEAR(b.size.x, c.expected.size.x, 1e-4);
    EXPECT_NEAR(b.size.y, c.expected.size.y, 1e-4);
    EXPECT_NEAR(b.extents().x, c.expected.size.x / 2, 1e-4);
}

// The offset goes through scale and rotation as the shape does. Turned by 90 degrees, offset (1,
// 0) becomes (0, 1), so the centre moves from (3, 4) to (3, 5) and 2x1 becomes 1x2. Mirrored by
// -2, offset 0.5 becomes -1 while the width stays positive at 4. The circle takes the larger
// scale: 0.5 * 2 gives radius 1, so 2 across. Zero scale leaves a box 0.02 wide.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBoundsTest,
    ::testing::Values(
        BoundsCase{"Box", false, {2, 1}, {}, {3, 4}, 0, {1, 1}, {{3, 4}, {2, 1}}},
        BoundsCase{
            "TurnedBoxWithOffset", false, {2, 1}, {1, 0}, {3, 4}, 90, {1, 1}, {{3, 5}, {1, 2}}},
        BoundsCase{"BoxAt45",
                   false,
                   {1, 1},
                   {},
                   {0, 0},
                   45,
                   {1, 1},
                   {{0, 0}, {std::sqrt(2.0f), std::sqrt(2.0f)}}},
        BoundsCase{
            "MirroredScaledBox", false, {2, 1}, {0.5f, 0}, {0, 0}, 0, {-2, 3}, {{-1, 0}, {4, 3}}},
        BoundsCase{"CircleTakesTheLargerScale",
                   true,
                   {0.5f, 0},
                   {0, 1},
                   {0, 0},
                   0,
                   {2, 1},
                   {{0, 1}, {2, 2}}},
        BoundsCase{
            "ZeroScaleIsClamped", false, {1, 1}, {}, {1, 1}, 0, {0, 0}, {{1, 1}, {0.02f, 0.02f}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The box is one unit wide, so halfWidth is half the absolute x scale, but not below 0.01: a scale
// of 1e-4 would give 0.00005 and is held at 0.01.
struct ScaleCase {
    const char* name;
    Vec3 scale;
    bool onParent;
    float halfWidth;  // seen by a ray from the left
};

class ColliderScaleTest : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ColliderScaleTest, AScaleChangeRebuildsTheShapeWithAClampedMinimum) {
    const ScaleCase& c = GetParam();
    auto* parent = Object("Parent", {0, 0});
    auto* go = GameObject::Create("Shape", &parent->transform());
    auto* box = AddBox(go);
    AddBody(go);
    (c.onParent ? parent : go)->transform().SetLocalScale(c.scale);
    // Cast before any Step, so the query must already see the shape at its new scale. The ray
    // starts 5 units from the centre and meets the near face: for Wider, 5 - 1.5 = 3.5.
    auto hits = Physics2D::RaycastAll({-5, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 5 - c.halfWidth, 1e-4);
    EXPECT_NEAR(box->bounds().extents().x, c.halfWidth, 1e-5);
    Step(5);  // a degenerate object steps without harm
    EXPECT_TRUE(std::isfinite(go->transform().position().x));
    EXPECT_TRUE(std::isfinite(go->transform().position().y));
}

INSTANTIATE_TEST_SUITE_P(Scales, ColliderScaleTest,
                         ::testing::Values(ScaleCase{"Wider", {3, 1, 1}, false, 1.5f},
                                           ScaleCase{"Mirrored", {-2, 1, 1}, false, 1},
                                           ScaleCase{"ByTheParent", {0.5f, 4, 1}, true, 0.25f},
                                           ScaleCase{"Zero", {0, 0, 1}, false, 0.01f},
                                           ScaleCase{"Tiny", {1e-4f, 1, 1}, false, 0.01f}),
                         [](const auto& test) { return std::string(test.param.name); });

// Resizing a touching collider must not show up as an end and a new begin. One change comes
// through the collider's size and one through the transform's scale, so both routes are covered.
TEST_F(PhysicsColliderTest, AResizedColliderKeepsTouchingWhatItTouched) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* wall = Wall("Wall", {3, 0});
    Step(20);
    ASSERT_EQ(LogOf(mover).Count("Enter:Wall"), 1);
    wall->GetComponent<BoxCollider2D>()->SetSize({1.2f, 2});
    mover->transform().SetLocalScale({1.1f, 1, 1});
    Step(10);
    EXPECT_EQ(LogOf(mover).Count("Enter:Wall"), 1);
    EXPECT_EQ(LogOf(mover).Count("Exit:Wall"), 0);
    // The counts alone would also hold for a contact that had gone silent; a Stay as the last
    // event shows it is still alive.
    EXPECT_EQ(LogOf(mover).events().back(), "Stay:Wall");
    // It was pushed out of the grown shapes.
    EXPECT_LT(mover->transform().position().x, 3 - 0.6f - 0.55f + 0.01f);
}

TEST_F(PhysicsColliderTest, TheTriggerFlagSwitchesAtRunTime) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* wall = Wall("Wall", {3, 0});
    auto* box = wall->GetComponent<BoxCollider2D>();
    auto& log = LogOf(mover);
    Step(20);
    box->SetTrigger(true);
    EXPECT_EQ(log.events().back(), "Exit:Wall");  // told at once
    // Drives the mover on into the box, which as a trigger no longer pushes back.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Step();
    EXPECT_EQ(log.events().back(), "TriggerEnter:Wall");
    box->SetTrigger(false);
    EXPECT_EQ(log.events().back(), "TriggerExit:Wall");
    Step();
    EXPECT_EQ(log.events().back(), "Enter:Wall");
}

TEST_F(PhysicsColliderTest, TheEnabledFlagTakesAColliderOutOfContactsAndQueriesAndBack) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* wall = Wall("Wall", {3, 0});
    auto* box = wall->GetComponent<BoxCollider2D>();
    Step(20);
    box->SetEnabled(false);
    EXPECT_EQ(LogOf(mover).events().back(), "Exit:Wall");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // With no speed left, the Enter below must come from the box returning where the mover already
    // stands, not from a new approach.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({});
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box);
    Step();
    EXPECT_EQ(LogOf(mover).events().back(), "Enter:Wall");
}

TEST_F(PhysicsColliderTest, BouncinessAndFrictionReachTheContact) {
    for (float bounciness : {0.0f, 1.0f}) {
        // Earlier pairs stay in the world, so each round gets its own lane, at y = 0 and y = 10.
        const float y = bounciness * 10;
        auto* mover = Mover("Mover", {0, y}, {5, 0});
        mover->GetComponent<BoxCollider2D>()->SetBounciness(bounciness);
        // Both sides get the same value, so mixing them by maximum or by mean gives that value
        // back.
        Wall("Wall", {3, y})->GetComponent<BoxCollider2D>()->SetBounciness(bounciness);
        Step(20);
        EXPECT_NEAR(mover->GetComponent<Rigidbody2D>()->velocity().x, -5 * bounciness, 1e-3);
    }
    // Sliding along a floor: friction brakes, a frictionless pair slides on.
    for (float friction : {0.0f, 0.4f}) {
        const float y = 20 + friction * 10;
        // One unit above the floor's centre is half the floor's height plus half the slider's, so
        // the slider starts resting on it.
        auto* slider = Mover("Slider", {0, y + 1.0f}, {5, 0});
        auto* rb = slider->GetComponent<Rigidbody2D>();
        // Friction needs a force pressing the slider down, which gravity supplies here.
        rb->SetGravityScale(1);
        slider->GetComponent<BoxCollider2D>()->SetFriction(friction);
        Wall("Floor", {0, y}, {100, 1})->GetComponent<BoxCollider2D>()->SetFriction(friction);
        Step(20);
        // One comparison serves both rounds: without friction the speed must stay at 4.9 or more
        // of its 5, with friction it must drop below.
        EXPECT_EQ(rb->velocity().x<4.9f, friction> 0);
    }
}

TEST_F(PhysicsColliderTest, ABoxAddedAtRunTimeTakesTheSpriteBoundsElseUnitSize) {
    // The query is static and so shared by every box collider; it is cleared further down to keep
    // it out of later tests.
    BoxCollider2D::SetSpriteBoundsQuery([](const GameObject& go) -> std::optional<Rect> {
        if (go.name() != "Ghost") return std::nullopt;
        // Corner and size: the centre is (-1 + 2 / 2, -0.25 + 1 / 2) = (0, 0.25), which the box
        // must take as its offset.
        return Rect{-1, -0.25f, 2, 1};
    });
    auto* ghost = GameObject::Create("Ghost")->AddComponent<BoxCollider2D>();
    auto* plain = GameObject::Create("Plain")->AddComponent<BoxCollider2D>();
    BoxCollider2D* sized = nullptr;
    {  // as a template builds: the size set wins
        Lifecycle::Suspension building(rt.lifecycle());
        sized = GameObject::Create("Ghost")->AddComponent<BoxCollider2D>();
        sized->SetSize({3, 3});
    }
    // Refreshed once the suspension has ended and the size is set. This object is named Ghost too,
    // so the query would answer 2x1 for it, yet 3x3 must remain.
    rt.lifecycle().Refresh(sized->gameObject());
    BoxCollider2D::SetSpriteBoundsQuery(nullptr);

    EXPECT_EQ(ghost->size(), (Vec2{2, 1}));
    EXPECT_EQ(ghost->offset(), (Vec2{0, 0.25f}));
    EXPECT_EQ(ghost->bounds().center, (Vec2{0, 0.25f}));
    EXPECT_EQ(plain->size(), (Vec2{1, 1}));
    EXPECT_EQ(sized->size(), (Vec2{3, 3}));
}

}  // namespace
}  // namespace physics_test
