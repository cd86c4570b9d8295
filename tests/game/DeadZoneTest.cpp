/*
 * Builds walls around a fixed camera view, steps the game and checks where they wait, when they
 * start, how fast they move and where they stop. MakeWall passes a new wall to the configure hook
 * before its creation step, so a test assigns the hook first. Movement begins through
 * GameManager::OnActualRaceStart, which a wall hears only if the managers existed when it was
 * enabled, or directly through StartMoving(). The expected distances rest on a step of 0.02 s.
 */
#include "game/race/DeadZoneController.h"

#include <cmath>
#include <functional>

#include "engine/scene/Time.h"
#include "game/race/GameManager.h"
#include "tests/game/MapObjectFixture.h"
#include "tests/support/LogCapture.h"

using engine::Vec3;
using Tovrik::Map::DeadZoneController;

namespace race_test {
namespace {

using engine::LogType;

class DeadZoneTest : public MapObjectFixture {
protected:
    // A view 10 high and 5.625 wide (portrait 1080 x 1920) around (1, 2).
    DeadZoneTest() { MakeCamera({1, 2, -10}); }

    // The wall as a template builds it: body, collider, then the controller, whose fields are
    // set before its creation step.
    DeadZoneController* MakeWall(Vec2 direction = {0, -1}, float startDelay = 0,
                                 Vec3 position = {0, 0, 3}) {
        auto* go = engine::GameObject::Create("DeadZone");
        go->SetTag("DeadZone");
        go->transform().SetPosition(position);
        DeadZoneController* wall = nullptr;
        {
            // The suspension holds back the creation step until the braces close, so the
            // controller finds its body and its final field values when Refresh runs it.
            engine::Lifecycle::Suspension building(rt.lifecycle());
            go->AddComponent<engine::Rigidbody2D>();
            go->AddComponent<engine::BoxCollider2D>()->SetSize({12, 1});
            wall = go->AddComponent<DeadZoneController>();
            wall->moveDirection = direction;
            wall->startDelay = startDelay;
            // Runs last, so a test can also override the direction and delay given as arguments.
            configure(*wall);
        }
        rt.lifecycle().Refresh(*go);
        return wall;
    }
    static Vec2 PositionOf(const DeadZoneController* wall) {
        return wall->transform().position().xy();
    }

    // Does nothing by default, as calling an empty std::function would throw; a test that replaces
    // it affects only the walls made afterwards.
    std::function<void(DeadZoneController&)> configure = [](DeadZoneController&) {};
};

TEST_F(DeadZoneTest, WaitsJustOutsideTheViewOppositeToItsDirection) {
    const float d = std::sqrt(0.5f);
    struct Case {
        Vec2 direction;
        Vec2 normalised;
        Vec2 placed;
    };
    // The view's half height is 5 and the margin 2. Straight down gives y = 2 + 5 + 2 = 9; moving
    // right gives x = 1 - (2.8125 + 2) = -3.8125. The diagonal keeps the camera's x and is raised
    // by 0.7071 x 7, to about 6.95.
    const Case cases[] = {
        {{0, -1}, {0, -1}, {1, 2 + 5 + 2}},              // centred 2 above the top edge
        {{1, 0}, {1, 0}, {1 - (5 * 0.5625f + 2), 2}},    // h x a + 2 left of the camera
        {{-3, 0}, {-1, 0}, {1 + (5 * 0.5625f + 2), 2}},  // normalised first
        {{2, -2}, {d, -d}, {1, 2 + d * (5 + 2)}},        // a tie is placed by the vertical rule
        {{0, 0}, {0, -1}, {1, 2 + 5 + 2}},               // no direction: straight down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
        DeadZoneController* wall = MakeWall(c.direction);
        ExpectNear(wall->GetMoveDirection(), c.normalised);
        ExpectNear(PositionOf(wall), c.placed);
        EXPECT_EQ(wall->transform().position().z, 3);
        EXPECT_EQ(wall->GetComponent<engine::Rigidbody2D>()->bodyType(),
                  engine::BodyType::Kinematic);
        engine::DestroyImmediate(&wall->gameObject());
    }
    EXPECT_EQ(CountLogged(LogType::Warning, "moveDirection is zero"), 1);

    configure = [](DeadZoneController& wall) { wall.useManualStartPosition = true; };
    EXPECT_EQ(PositionOf(MakeWall({1, 0}, 0, {4, 5, 0})), (Vec2{4, 5}));
}

TEST_F(DeadZoneTest, WithoutCameraOrBodyTheWallSwitchesItselfOff) {
    tests::LogCapture capture;
    auto* bodiless = engine::GameObject::Create("NoBody")->AddComponent<DeadZoneController>();
    EXPECT_FALSE(bodiless->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[DeadZoneController] "), 1);

    engine::DestroyImmediate(&engine::Camera::main()->gameObject());
    EXPECT_FALSE(MakeWall()->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[DeadZoneController] Không tìm thấy Main Camera!"), 1);
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[DeadZoneController] Cần có Rigidbody2D (Kinematic) trên đối tượng này!",
                  "[DeadZoneController] Không tìm thấy Main Camera!"}));
}

TEST_F(DeadZoneTest, StartsWithTheRaceAndSpeedsUpAlongItsCurve) {
    MakeManagers();
    // Made before configure is replaced, so it keeps the default curve, and after the managers, so
    // it can subscribe to the race start.
    DeadZoneController* standard = MakeWall({1, 0});
    // Doubles within two steps, so the first step shows where the curve is read.
    configure = [](DeadZoneController& wall) {
        wall.speedMultiplierOverTime = engine::Curve::Linear(0, 1, 0.04f, 3);
    };
    DeadZoneController* steep = MakeWall({0, -1});
    const Vec2 standardStart = PositionOf(standard), steepStart = PositionOf(steep);
    Step(5);
    EXPECT_FALSE(standard->IsMoving());
    EXPECT_EQ(PositionOf(standard), standardStart);

    GameManager::OnActualRaceStart.Raise();
    EXPECT_TRUE(standard->IsMoving());
    EXPECT_EQ(CountLogged(LogType::Trace, "DeadZoneController started moving immediately."), 2);
    Step();
    // The time is advanced before the curve is read: the first step already moves at 2 x 0.5.
    ExpectNear(PositionOf(steep), steepStart + Vec2{0, -0.5f * 2 * 0.02f}, 1e-5f);
    ExpectNear(PositionOf(standard), standardStart + Vec2{0.5f * 0.02f, 0}, 1e-4f);

    // Beyond their last keys both curves hold their end values.
    Seconds(31);
    const Vec2 standardBefore = PositionOf(standard), steepBefore = PositionOf(steep);
    Step();
    // The end values are 2 and 3, so at base speed 0.5 a step covers 0.02 and 0.03.
    ExpectNear(PositionOf(standard) - standardBefore, {0.5f * 2 * 0.02f, 0}, 1e-5f);
    ExpectNear(PositionOf(steep) - steepBefore, {0, -0.5f * 3 * 0.02f}, 1e-5f);
}

TEST_F(DeadZoneTest, TheStartDelayRunsInScaledTime) {
    MakeManagers();
    DeadZoneController* wall = MakeWall({0, -1}, 5);
    GameManager::OnActualRaceStart.Raise();
    // Only 2 + 2.9 = 4.9 s count towards the delay of 5, as the 10 s at time scale 0 add nothing;
    // 0.2 s more carry it past.
    Seconds(2);
    engine::Time::SetTimeScale(0);
    Seconds(10);
    engine::Time::SetTimeScale(1);
    Seconds(2.9);
    EXPECT_FALSE(wall->IsMoving());
    Seconds(0.2);
    EXPECT_TRUE(wall->IsMoving());
}

TEST_F(DeadZoneTest, StopsOnItsDominantAxisAtTheStopPosition) {
    // Moving down from y 9 at 0.1 a step; the stop's x plays no part.
    Vec2 stop{100, 12};
    // Captures stop by reference, so changing it below is enough to configure the second wall.
    configure = [&](DeadZoneController& wall) {
        wall.useStopPoint = true;
        wall.stopTargetPosition = stop;
        wall.baseMoveSpeed = 5;
    };
    // The stop at y 12 already lies behind a wall at y 9 that moves down, so the first step ends
    // the movement without a shift.
    DeadZoneController* behind = MakeWall();
    const Vec2 start = PositionOf(behind);
    behind->StartMoving();
    Step();
    EXPECT_FALSE(behind->IsMoving());
    EXPECT_EQ(PositionOf(behind), start);

    stop = {-100, 8.85f};
    DeadZoneController* ahead = MakeWall();
    ahead->StartMoving();
    Step();
    EXPECT_TRUE(ahead->IsMoving());
    Step(2);
    EXPECT_FALSE(ahead->IsMoving());
    const Vec2 stoppedAt = PositionOf(ahead);
    // The positions run 9, 8.9, 8.8. At 8.9 the stop at 8.85 is still ahead; 8.8 is past it, and
    // the wall stays there and isn't pulled back to the exact value.
    EXPECT_NEAR(stoppedAt.y, 8.8f, 1e-3f);
    Step(10);
    EXPECT_EQ(PositionOf(ahead), stoppedAt);
    EXPECT_EQ(ahead->GetComponent<engine::Rigidbody2D>()->velocity(), (Vec2{0, 0}));
}

TEST_F(DeadZoneTest, ASolidWallPressingARacingSquareIntoAFixedWallCrushesIt) {
    Block("Floor", {1, -3}, {12, 1}, "Wall");
    SquareController* square = StillRacer("Red", {1, -2});
    configure = [](DeadZoneController& wall) {
        wall.useManualStartPosition = true;
        wall.baseMoveSpeed = 3;
    };
    MakeWall({0, -1}, 0, {1, 0, 0})->StartMoving();
    // The count bounds the wait: at speed 3 a step covers 0.06, so 100 steps are about 6 units,
    // more than the gap to the floor, and the loop ends even if the square never dies.
    for (int i = 0; i < 100 && square->CurrentState() == SquareController::State::Move; ++i) Step();
    EXPECT_EQ(square->CurrentState(), SquareController::State::Dead);
    EXPECT_EQ(CountLogged(LogType::Trace, "Die() Cause: crushed_by_wall"), 1);
}

TEST_F(DeadZoneTest, WaitsForEverWhenItCannotHearOrCannotStart) {
    // No race manager when it is enabled: it never hears the race start.
    DeadZoneController* deaf = MakeWall();
    EXPECT_EQ(CountLogged(LogType::Warning,
                          "[DeadZone] GameManager.Instance is null on Enable. Cannot subscribe to "
                          "OnActualRaceStart."),
              1);
    MakeManagers();
    // Managers that come later don't help, because the wall subscribes when it is enabled and not
    // again on its own.
    GameManager::OnActualRaceStart.Raise();
    EXPECT_FALSE(deaf->IsMoving());

    // Disabled: the handler is gone.
    DeadZoneController* disabled = MakeWall();
    disabled->SetEnabled(false);
    GameManager::OnActualRaceStart.Raise();
    EXPECT_FALSE(disabled->IsMoving());

    // Inactive when told to start.
    DeadZoneController* inactive = MakeWall();
    inactive->gameObject().SetActive(false);
    inactive->StartMoving();
    EXPECT_EQ(CountLogged(LogType::Warning, "cannot start moving"), 1);
    // A refused start isn't kept for later: the wall is active again and still stands.
    inactive->gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(inactive->IsMoving());
}

}  // namespace
}  // namespace race_test
