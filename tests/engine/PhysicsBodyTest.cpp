/*
 * Checks how a Rigidbody2D, its colliders and its object's transform stay in step: what code sets
 * reaches the physics body at once, and each fixed step writes the new poses back. The fixture's
 * helpers build objects with boxes and bodies and advance the world by steps, after which the
 * tests compare velocities, positions and ray hits with values worked out by hand. Later tests
 * look at the order in which poses are written back and hash a crowd's poses bit by bit to show
 * that equal inputs give equal results.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Template.h"
#include "tests/engine/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using PhysicsBodyTest = PhysicsTest;

TEST_F(PhysicsBodyTest, VelocityReadsBackExactlyAndANonZeroSetWakesTheBody) {
    auto* go = Object("Body", {0, 0});
    AddBox(go);
    auto* rb = AddBody(go);
    for (const Vec2 v : {Vec2{0.1f, -0.3f}, Vec2{5.656854f, 5.656854f}, Vec2{1e-3f, 0}}) {
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        // 40 steps last 0.8 s, long enough for a resting body to fall asleep. The ASSERT makes
        // sure of it, so being awake afterwards can only come from SetVelocity.
        Step(40);
        ASSERT_TRUE(rb->IsSleeping());
        rb->SetVelocity(v);
        EXPECT_EQ(rb->velocity(), v);
        EXPECT_FALSE(rb->IsSleeping());
    }
    rb->SetVelocity({});
    Step(40);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(PhysicsBodyTest, ACreepingBodyFallsAsleepThoughItsTransformIsWrittenBack) {
    // Below Box2D's sleep tolerance a body sleeps while it still moves; writing its pose back
    // must not count as a move by code, which would wake it.
    auto* go = Object("Creeper", {0, 0});
    AddBox(go);
    auto* rb = AddBody(go);
    rb->SetVelocity({0.005f, 0});
    Step(40);
    EXPECT_GT(go->transform().position().x, 0);
    EXPECT_TRUE(rb->IsSleeping());
}

struct MassCase {
    const char* name;
    bool circle;
    float size;  // box side or circle radius
    bool onChild;
};

class BodyMassTest : public PhysicsTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(BodyMassTest, MassIsOneWhateverTheColliders) {
    const MassCase& c = GetParam();
    auto* go = Object("Body", {0, 0});
    auto* rb = AddBody(go);
    GameObject* shapeHolder = c.onChild ? GameObject::Create("Part", &go->transform()) : go;
    if (c.onChild) shapeHolder->transform().SetLocalPosition({0.5f, 0, 0});
    if (c.circle)
        shapeHolder->AddComponent<CircleCollider2D>()->SetRadius(c.size);
    else
        AddBox(shapeHolder, {c.size, c.size});
    // An impulse of 2 on mass 1 gives a velocity of 2. Were the mass taken from the area, the box
    // with sides of 3 would weigh nine times as much as a unit box and fail here.
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);
    rb->SetMass(4);
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    // With mass 4 the same impulse adds 2 / 4 = 0.5 to the 2 already there.
    EXPECT_NEAR(rb->velocity().x, 2.5, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyMassTest,
                         ::testing::Values(MassCase{"SmallBox", false, 0.2f, false},
                                           MassCase{"LargeBox", false, 3, false},
                                           MassCase{"Circle", true, 0.7f, false},
                                           MassCase{"BoxOnAChild", false, 2, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PhysicsBodyTest, ABodyExistsRightAfterInstantiationAndKeepsSettingsMadeBeforeIt) {
    Template fragment("Fragment", [](GameObject& root) {
        root.AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        auto* rb = root.AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        // The velocity is set while the template is being built, before the copy's physics body
        // exists, so it has to be kept and handed to that body later.
        rb->SetVelocity({0, 1});
    });
    GameObject* go = Instantiate(fragment, Vec3{1, 2, 0}, 0);
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->velocity(), (Vec2{0, 1}));
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(rb->velocity(), (Vec2{2, 1}));
    Step();
    // One step of 0.02 s at velocity (2, 1) moves the body from (1, 2) to (1.04, 2.02).
    EXPECT_NEAR(go->transform().position().x, 1.04, 1e-5);
    EXPECT_NEAR(go->transform().position().y, 2.02, 1e-5);
}

TEST_F(PhysicsBodyTest, GravityPullsByTheBodysScaleAndTheTypeChangesAtRunTime) {
    std::vector<Rigidbody2D*> bodies;
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        auto* go = Object("Faller", {scale * 3, 0});
        AddBox(go);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(scale);
        bodies.push_back(rb);
    }
    Step();
    // After one step the speed is gravity times 0.02 s times the scale. The scales are 0, 1 and 2,
    // so the index doubles as the scale.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(bodies[i]->velocity().y, -9.81f * 0.02f * static_cast<float>(i), 1e-5);

    Rigidbody2D* rb = bodies[1];
    rb->SetBodyType(BodyType::Kinematic);  // keeps its velocity, no longer pulled
    const Vec2 v = rb->velocity();
    Step(5);
    EXPECT_EQ(rb->velocity(), v);
    rb->SetBodyType(BodyType::Static);
    const Vec3 at = rb->transform().position();
    Step(5);
    EXPECT_EQ(rb->velocity(), (Vec2{}));
    EXPECT_EQ(rb->transform().position(), at);
    rb->SetBodyType(BodyType::Dynamic);
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);  // the mass is still its own
}

TEST_F(PhysicsBodyTest, FrozenRotationIgnoresTorque) {
    for (bool frozen : {false, true}) {
        auto* go = Object(frozen ? "Frozen" : "Free", {frozen ? 5.0f : 0.0f, 0});
        AddBox(go);
        auto* rb = AddBody(go);
        rb->SetFreezeRotation(frozen);
        rb->AddTorque(1, ForceMode2D::Impulse);
        Step(5);
        // Comparing with the flag tests both ways at once: the frozen body must not turn and the
        // free one must, or the torque would prove nothing.
        EXPECT_EQ(go->transform().rotation() == 0, frozen);
        EXPECT_EQ(rb->angularVelocity() == 0, frozen);
    }
}

// Shuttles its kinematic body right as the moving platform does: move to a target, then zero
// velocity.
class Pusher : public Component {
    ENGINE_COMPONENT(Pusher)
public:
    float speed = 2;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody2D>();
        // At speed 2 the target lies 0.04 ahead each step. The zero velocity set right after must
        // not cancel the move, and it is the velocity that reads back.
        rb->MovePosition(rb->position() + Vec2{speed * Time::fixedDeltaTime(), 0});
        rb->SetVelocity({});
    }
};

TEST_F(PhysicsBodyTest, KinematicMoveToTargetPushesADynamicBodyAndLeavesTheVelocitySet) {
    auto* platform = Object("Platform", {0, 0});
    AddBox(platform);
    auto* rb = AddBody(platform, BodyType::Kinematic);
    platform->AddComponent<Pusher>();
    auto* crate = Object("Crate", {1.5f, 0});
    AddBox(crate);
    AddBody(crate);
    Step(50);  // one second at 2 units a second
    // 50 steps of 0.04 make 2 units. Boxes of side 1 touch at a distance of 1, so the crate ends
    // up near 3.
    EXPECT_NEAR(platform->transform().position().x, 2, 1e-3);
    EXPECT_EQ(rb->velocity(), (Vec2{}));
    EXPECT_GT(crate->transform().position().x, 2.9f);  // pushed along, ahead of the platform
}

TEST_F(PhysicsBodyTest, CodeWritesReachTheBodyAtOnceAndStepsComeBackWithoutEcho) {
    auto* go = Object("Body", {0, 0});
    AddBox(go);
    auto* rb = AddBody(go);
    rb->SetVelocity({1, 0});
    go->transform().SetPosition({10, 5, 3});
    EXPECT_EQ(rb->position(), (Vec2{10, 5}));
    auto hits = Physics2D::RaycastAll({10, 0}, {0, 1}, 10);
    ASSERT_EQ(hits.size(), 1u);
    // The box now sits at y = 5 with half a unit below its centre, so a ray from underneath meets
    // it at 4.5, with no step in between.
    EXPECT_NEAR(hits[0].point.y, 4.5, 1e-5);
    for (int i = 1; i <= 10; ++i) {
        Step();
        // If the pose written back by a step were taken for a move by code, it would be sent to
        // the body again and could disturb its motion; steady progress of 0.02 a step rules that
        // out.
        EXPECT_NEAR(go->transform().position().x, 10 + 0.02f * static_cast<float>(i), 1e-4);
        EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
    }
    EXPECT_EQ(go->transform().position().z, 3);  // z is the transform's own
    go->transform().SetRotation(90);
    go->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));  // a write moves the body, it does not stop it

    // A static collider moved by code is found at its new place at once.
    auto* wall = Object("Wall", {0, 0});
    AddBox(wall);
    wall->transform().SetPosition({-20, 0, 0});
    // The ray runs from x = -30 to -10 and can't reach the wall's old place at 0, so a hit means
    // the collider has moved.
    hits = Physics2D::RaycastAll({-30, 0}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Wall");
}

TEST_F(PhysicsBodyTest, CollidersJoinTheNearestBodyAboveThemOrSitOnAStaticBody) {
    auto* root = Object("Root", {0, 0});
    auto* arm = GameObject::Create("Arm", &root->transform());
    arm->transform().SetLocalPosition({2, 0, 0});
    auto* box = AddBox(arm);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    root->AddComponent<Rigidbody2D>();  // adopts the arm's collider; gravity pulls
    EXPECT_EQ(box->attachedRigidbody(), root->GetComponent<Rigidbody2D>());
    Step(10);
    EXPECT_LT(root->transform().position().y, -0.1f);
    EXPECT_NEAR(box->bounds().center.x, 2, 1e-4);
    EXPECT_NEAR(box->bounds().center.y, root->transform().position().y, 1e-4);

    // Moved under another body, it joins that one.
    auto* other = Object("Other", {10, 0});
    AddBody(other, BodyType::Kinematic)->SetVelocity({0, 1});
    arm->transform().SetParent(&other->transform());
    EXPECT_EQ(box->attachedRigidbody(), other->GetComponent<Rigidbody2D>());
    const float y = box->bounds().center.y;
    Step(10);
    // Ten steps of 0.02 s at 1 unit a second carry the collider 0.2 up with its new body.
    EXPECT_NEAR(box->bounds().center.y, y + 0.2f, 1e-4);

    // Without a body it stays where it is.
    Destroy(other->GetComponent<Rigidbody2D>());
    // Destroy waits for the end of the frame, so a step has to pass before the collider is without
    // a body.
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    const Vec2 at = box->bounds().center;
    Step(10);
    EXPECT_EQ(box->bounds().center, at);
    EXPECT_EQ(Physics2D::OverlapPoint(at), box);
}

TEST_F(PhysicsBodyTest, DescribeReportsTypeVelocityAndColliderState) {
    auto* go = Object("Body", {0, 0});
    auto* box = AddBox(go, {2, 3});
    box->SetTrigger(true);
    auto* rb = AddBody(go, BodyType::Kinematic);
    rb->SetVelocity({1, -2});
    nlohmann::json body, collider;
    rb->Describe(body);
    box->Describe(collider);
    EXPECT_EQ(body["bodyType"], "Kinematic");
    EXPECT_EQ(body["velocity"], nlohmann::json::array({1.0, -2.0}));
    EXPECT_EQ(collider["size"], nlohmann::json::array({2.0, 3.0}));
    EXPECT_EQ(collider["isTrigger"], true);
    EXPECT_EQ(collider["enabled"], true);
    auto* circle = GameObject::Create("Ball")->AddComponent<CircleCollider2D>();
    circle->SetEnabled(false);
    nlohmann::json ball;
    circle->Describe(ball);
    // SetRadius was not called, so this is the radius a new circle starts with.
    EXPECT_EQ(ball["radius"], 0.5);
    EXPECT_EQ(ball["enabled"], false);
}

// A crowd of bouncing boxes inside four walls, the same for a seed.
std::vector<Transform*> BuildCrowd(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-8, 8), speed(-6, 6);
    for (auto [x, y, w, h] :
         {std::array{0.f, 10.f, 22.f, 1.f}, std::array{0.f, -10.f, 22.f, 1.f},
          std::array{10.f, 0.f, 1.f, 22.f}, std::array{-10.f, 0.f, 1.f, 22.f}}) {
        auto* wall = GameObject::Create("Wall");
        wall->transform().SetPosition({x, y, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({w, h});
    }
    std::vector<Transform*> crowd;
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("Box");
        // Braces evaluate their elements from left to right, so x is drawn before y with any
        // compiler. Reordering these draws, or adding one, changes the crowd a seed gives.
        go->transform().SetPosition({place(random), place(random), 0});
        go->AddComponent<BoxCollider2D>()->SetBounciness(0.8f);
        go->AddComponent<Rigidbody2D>()->SetVelocity({speed(random), speed(random)});
        crowd.push_back(&go->transform());
    }
    return crowd;
}

// Positions and angles of the crowd after 1000 steps, as bits.
std::uint64_t HashAfterSteps(Runtime& rt, const std::vector<Transform*>& crowd) {
    for (int i = 0; i < 1000; ++i) rt.Frame(Clock::kFixedStep);
    std::uint64_t hash = 1469598103934665603ull;
    // Works on the bits, so even a difference in the last place changes the hash. Multiplying
    // after each value makes the order count too: the crowd must be listed the same way in both
    // runs.
    auto mix = [&](float v) { hash = (hash ^ std::bit_cast<std::uint32_t>(v)) * 1099511628211ull; };
    for (Transform* t : crowd) {
        mix(t->position().x);
        mix(t->position().y);
        mix(t->rotation());
    }
    return hash;
}

// The Runtime lives only as long as the call, so a second run starts from nothing. The physics
// module is added before the crowd, which needs it for its bodies.
std::uint64_t RunCrowd(unsigned seed) {
    Runtime rt;
    rt.AddModule(std::make_unique<PhysicsWorld>());
    const auto crowd = BuildCrowd(seed);
    return HashAfterSteps(rt, crowd);
}

// Writes down, in a list shared by all, the name of each object whose pose the step writes
// back; can take another object with it when it hears.
class PoseListener : public Component {
    ENGINE_COMPONENT(PoseListener)
public:
    // Not owned. It must be set before the transform first changes, because the callback uses it
    // without a check.
    std::vector<std::string>* heard = nullptr;
    GameObject* takesAlong = nullptr;
    void OnTransformChanged() override {
        heard->push_back(gameObject().name());
        // The field is emptied before the object goes, so each one is destroyed only once and no
        // later callback follows a dead pointer.
        if (takesAlong) DestroyImmediate(std::exchange(takesAlong, nullptr));
    }
};

// Removed bodies leave the others in their order: the poses of a step are written back newest
// first, also while a listener removes bodies in the middle of the walk.
TEST_F(PhysicsBodyTest, PosesAreWrittenBackNewestFirstWhateverBodiesWentBefore) {
    std::vector<std::string> heard;
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 9; ++i) {
        std::string name = "B";
        name += std::to_string(i);
        GameObject* go = Object(name, {i * 3.0f, 0});
        AddBox(go);
        // Each body needs a velocity, or the step would have no new pose to write back. Standing 3
        // units apart and moving alike, they don't touch.
        AddBody(go)->SetVelocity({0, 1});
        go->AddComponent<PoseListener>()->heard = &heard;
        bodies.push_back(go);
    }
    // Takes out one alone, two neighbours and the newest. Filling a gap with the last body in the
    // list would put the survivors out of order, and the comparison below would show it.
    for (int gone : {1, 4, 5, 8}) DestroyImmediate(bodies[gone]);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"B7", "B6", "B3", "B2", "B0"}));

    // B6 hears first and takes B3, yet to hear, along.
    bodies[6]->GetComponent<PoseListener>()->takesAlong = bodies[3];
    heard.clear();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"B7", "B6", "B2", "B0"}));
    heard.clear();
    // A further step shows that the removal in the middle of the walk left the list whole and the
    // order as it was.
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"B7", "B6", "B2", "B0"}));
}

TEST(PhysicsDeterminismTest, TheSameInputsGiveTheSamePositionsAfterAThousandSteps) {
    const std::uint64_t first = RunCrowd(7);
    EXPECT_EQ(RunCrowd(7), first);
    // Another seed must give another hash; otherwise the equality above would hold even if the
    // hash ignored the poses.
    EXPECT_NE(RunCrowd(8), first);
}

TEST(PhysicsDeterminismTest, AReloadedSceneStepsAsItDidTheFirstTime) {
    Runtime rt;
    rt.AddModule(std::make_unique<PhysicsWorld>());
    std::vector<Transform*> crowd;
    // The list is filled anew on each load, because the transforms of the first crowd go when its
    // scene is torn down.
    rt.scenes().Register("Crowd", [&crowd] { crowd = BuildCrowd(7); });
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Crowd"));
    const std::uint64_t first = HashAfterSteps(rt, crowd);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Crowd"));
    // The same Runtime has a thousand steps behind it by now, so nothing left over from the first
    // crowd may affect the second.
    EXPECT_EQ(HashAfterSteps(rt, crowd), first);
}

}  // namespace
}  // namespace physics_test
