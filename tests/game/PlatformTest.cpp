#include "game/race/CyclicMovingPlatform.h"

#include <functional>

#include "content/editor/Catalogue.h"
#include "game/maps/PrefabType.h"
#include "game/race/GameManager.h"
#include "tests/game/MapObjectFixture.h"
#include "tests/support/LogCapture.h"

namespace race_test {
namespace {

using engine::LogType;

class PlatformTest : public MapObjectFixture {
protected:
    // Built as its template builds it: body, collider, then the platform with its fields set.
    CyclicMovingPlatform* MakePlatform(std::function<void(CyclicMovingPlatform&)> configure = {},
                                       Vec2 standing = {0, 0}) {
        auto* go = engine::GameObject::Create("Platform");
        go->SetTag("MovingCrusherPlatform");
        go->transform().SetPosition({standing, 0});
        CyclicMovingPlatform* platform = nullptr;
        {
            engine::Lifecycle::Suspension building(rt.lifecycle());
            go->AddComponent<engine::Rigidbody2D>();
            go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.5f});
            platform = go->AddComponent<CyclicMovingPlatform>();
            if (configure) configure(*platform);
        }
        rt.lifecycle().Refresh(*go);
        return platform;
    }
    static Vec2 PositionOf(const CyclicMovingPlatform* p) { return p->transform().position().xy(); }
    // Steps until the platform rests at an end; fails after the given number of steps.
    int StepsUntilPaused(CyclicMovingPlatform* p, int limit = 500) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (p->IsPaused()) return i;
        }
        ADD_FAILURE() << "never paused";
        return limit;
    }
};

TEST_F(PlatformTest, StandsStillWithoutDirectionUntilTheRaceStarts) {
    CyclicMovingPlatform* platform = MakePlatform({}, {5, 5});
    EXPECT_EQ(PositionOf(platform), (Vec2{-2, 0}));  // put on its start point when enabled
    EXPECT_EQ(platform->GetComponent<engine::Rigidbody2D>()->bodyType(),
              engine::BodyType::Kinematic);
    Step(20);
    EXPECT_EQ(PositionOf(platform), (Vec2{-2, 0}));
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{0, 0}));

    // The race start reaches it with or without a race manager.
    GameManager::OnActualRaceStart.Raise();
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{1, 0}));
    Step();
    EXPECT_GT(PositionOf(platform).x, -2);
}

TEST_F(PlatformTest, TurnsAroundAtEachEndAfterItsPauseWithNoPushMeanwhile) {
    CyclicMovingPlatform* platform = MakePlatform();
    platform->HandleRaceStart();
    StepsUntilPaused(platform);
    ExpectNear(PositionOf(platform), {2, 0});  // snapped onto the end
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{0, 0}));
    EXPECT_EQ(platform->GetComponent<engine::Rigidbody2D>()->velocity(), (Vec2{0, 0}));

    Seconds(0.4);
    EXPECT_TRUE(platform->IsPaused());
    ExpectNear(PositionOf(platform), {2, 0});
    Seconds(0.12);
    EXPECT_FALSE(platform->IsPaused());
    EXPECT_EQ(platform->CurrentTarget(), (Vec2{-2, 0}));
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{-1, 0}));
    StepsUntilPaused(platform);
    ExpectNear(PositionOf(platform), {-2, 0});

    // Further race starts do not restart a moving platform.
    Seconds(0.6);
    const Vec2 before = PositionOf(platform);
    platform->HandleRaceStart();
    EXPECT_EQ(platform->CurrentTarget(), (Vec2{2, 0}));
    Step();
    EXPECT_GT(PositionOf(platform).x, before.x);
}

TEST_F(PlatformTest, AFastPlatformStillStopsAtItsEnd) {
    // At 0.14 and 0.26 a step the platform comes no nearer than 0.06 and 0.1 to its end, outside
    // the arrival window: only the one-step rule stops it there.
    for (float speed : {2.0f, 7.0f, 13.0f, 50.0f}) {
        SCOPED_TRACE(speed);
        CyclicMovingPlatform* platform =
            MakePlatform([&](CyclicMovingPlatform& p) { p.speed = speed; });
        platform->HandleRaceStart();
        StepsUntilPaused(platform);
        ExpectNear(PositionOf(platform), {2, 0});
        engine::DestroyImmediate(&platform->gameObject());
    }
}

TEST_F(PlatformTest, EndsAndPausesInTheirEdgeCases) {
    // Without a pause it turns back in the step in which it arrives.
    CyclicMovingPlatform* eager =
        MakePlatform([](CyclicMovingPlatform& p) { p.pauseAtEndpoints = 0; });
    eager->HandleRaceStart();
    for (int i = 0; i < 200 && eager->CurrentTarget() == Vec2{2, 0}; ++i) Step();
    EXPECT_FALSE(eager->IsPaused());
    EXPECT_EQ(eager->GetMoveDirection(), (Vec2{-1, 0}));
    ExpectNear(PositionOf(eager), {2, 0});
    engine::DestroyImmediate(&eager->gameObject());

    // Standing on B, not placed on A: it has arrived at once, pauses, then heads for A.
    CyclicMovingPlatform* onB =
        MakePlatform([](CyclicMovingPlatform& p) { p.autoSetStartingPosition = false; }, {2, 0});
    onB->HandleRaceStart();
    EXPECT_EQ(StepsUntilPaused(onB), 1);
    Seconds(0.52);
    EXPECT_EQ(onB->GetMoveDirection(), (Vec2{-1, 0}));
    engine::DestroyImmediate(&onB->gameObject());

    // Both ends in one place: no direction, pauses in place one after another.
    CyclicMovingPlatform* still = MakePlatform([](CyclicMovingPlatform& p) {
        p.pointA = p.pointB = {1, 1};
    });
    still->HandleRaceStart();
    EXPECT_EQ(StepsUntilPaused(still), 1);
    Seconds(0.52);
    EXPECT_EQ(StepsUntilPaused(still), 1);
    ExpectNear(PositionOf(still), {1, 1});
    EXPECT_EQ(still->GetMoveDirection(), (Vec2{0, 0}));
}

TEST_F(PlatformTest, DisablingStopsItAndEnablingWaitsForTheNextRaceUnlessOneRuns) {
    GameManager* race = &MakeManagers();
    CyclicMovingPlatform* platform = MakePlatform();
    Square("Red", {0, 20});
    Step();
    race->StartRaceButtonPressed();
    Seconds(0.5);
    platform->SetEnabled(false);
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{0, 0}));
    EXPECT_EQ(platform->GetComponent<engine::Rigidbody2D>()->velocity(), (Vec2{0, 0}));
    const Vec2 stopped = PositionOf(platform);
    Step(5);
    EXPECT_EQ(PositionOf(platform), stopped);

    // Enabled again while the race runs: back on A and moving at once.
    platform->SetEnabled(true);
    EXPECT_EQ(PositionOf(platform), (Vec2{-2, 0}));
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{1, 0}));

    race->ResetGameStateForNewRace();
    platform->SetEnabled(false);
    platform->SetEnabled(true);
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{0, 0}));
}

TEST_F(PlatformTest, OnItsWayDownItCrushesASquareAgainstTheFloor) {
    Block("Floor", {0, -3}, {12, 1}, "Wall");
    SquareController* square = StillRacer("Red", {0, -2});
    MakePlatform([](CyclicMovingPlatform& p) {
        p.GetComponent<engine::BoxCollider2D>()->SetSize({12, 0.5f});
        p.pointA = {0, 0};
        p.pointB = {0, -3};
    })->HandleRaceStart();
    for (int i = 0; i < 100 && square->CurrentState() == SquareController::State::Move; ++i) Step();
    EXPECT_EQ(square->CurrentState(), SquareController::State::Dead);
    EXPECT_EQ(CountLogged(LogType::Trace, "Die() Cause: crushed_by_wall"), 1);
}

TEST_F(PlatformTest, WithoutABodyItLogsAnErrorAndDoesNothing) {
    tests::LogCapture capture;
    auto* go = engine::GameObject::Create("Bare");
    go->transform().SetPosition({5, 5, 0});
    auto* platform = go->AddComponent<CyclicMovingPlatform>();
    EXPECT_EQ(CountLogged(LogType::Error, "[CyclicMovingPlatform] Bare has no Rigidbody2D"), 1);
    platform->HandleRaceStart();
    GameManager::OnActualRaceStart.Raise();
    platform->SetEnabled(false);
    platform->SetEnabled(true);
    Step(10);
    EXPECT_EQ(PositionOf(platform), (Vec2{5, 5}));
    EXPECT_EQ(platform->GetMoveDirection(), (Vec2{0, 0}));
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[CyclicMovingPlatform] Bare has no Rigidbody2D and cannot move."}));
}

TEST_F(PlatformTest, APlacedCrusherWallStandsWhereItWasPutAndShuttlesAroundThatPlace) {
    const auto* row = content::Catalogue().GetEntry(Tovrik::MapEditor::PrefabType::CrusherWall);
    ASSERT_NE(row, nullptr);
    // Created, then posed, as the map loader does it: here at (3, 4), a quarter-turn.
    GameObject* go = engine::Instantiate(*row->prefab);
    go->transform().SetPositionAndRotation({3, 4, 0}, 90);
    auto* platform = go->GetComponent<CyclicMovingPlatform>();
    ASSERT_NE(platform, nullptr);
    const auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; };
    Step(20);
    EXPECT_TRUE(near(PositionOf(platform), {3, 4}));

    GameManager::OnActualRaceStart.Raise();
    EXPECT_TRUE(near(platform->GetMoveDirection(), {0, 1}));
    StepsUntilPaused(platform);
    EXPECT_TRUE(near(PositionOf(platform), {3, 6}));
    Step();
    while (platform->IsPaused()) Step();
    StepsUntilPaused(platform);
    EXPECT_TRUE(near(PositionOf(platform), {3, 2}));
}

}  // namespace
}  // namespace race_test
