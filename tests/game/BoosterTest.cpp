/*
 * Drives speed pads and replication boosters by calling their trigger handlers directly, so a test
 * picks the exact contact and needs no collision to cause it. A booster is stamped from a
 * template, a square is set moving, and the square's collider is handed to the booster. A used
 * booster is only marked for destruction at first, which lets a test touch it twice before a step.
 * The clone tests start a race first, because they look for clones in the race manager's list of
 * active squares. Timed boosts are checked just before and just after their end.
 */
#include "game/race/ReplicationBooster.h"
#include "game/race/SpeedBooster.h"
#include "tests/game/RaceFixture.h"
#include "tests/support/LogCapture.h"

namespace race_test {
namespace {

using engine::LogType;
using Tovrik::Core::ColorPrefabPair;
using Tovrik::Interactables::ReplicationBooster;
using Tovrik::Interactables::SpeedBooster;
using State = SquareController::State;

class BoosterTest : public RaceFixture {
protected:
    // The collider goes on before T, since a booster that finds none on its object disables
    // itself. tune runs inside the builder, so fields such as colorSpecificPrefabs are filled in
    // before the booster checks them; setting them on the returned pointer would be too late for
    // that check. The builder holds its own copy of tune, but whatever tune captures by reference
    // must still be alive when the builder runs.
    template <class T>
    T* Booster(Vec2 at, std::function<void(T&)> tune = {}) {
        const auto& t = MakeTemplate("Booster", [tune](GameObject& root) {
            root.AddComponent<engine::BoxCollider2D>();
            T* booster = root.AddComponent<T>();
            if (tune) tune(*booster);
        });
        return engine::Instantiate(t, {at, 0}, 0)->template GetComponent<T>();
    }
    // StartMoving comes first so that the velocity given here replaces whatever the start set;
    // Update then runs once before the test touches the square. The tests pass a speed of 8, the
    // figure they later expect as the unboosted target speed.
    SquareController* Cruiser(std::string name, Vec2 velocity,
                              SquareColorType color = SquareColorType::Red) {
        SquareController* square = Square(std::move(name), {0, 0}, color);
        square->StartMoving();
        square->body()->SetVelocity(velocity);
        square->Update();
        return square;
    }
    static engine::Collider2D& ColliderOf(SquareController* square) {
        return *square->GetComponent<engine::Collider2D>();
    }
};

TEST_F(BoosterTest, SpeedPadBoostsOnceAndASecondPadReplacesTheBoost) {
    const auto& glow = MakeTemplate("Glow", [](GameObject&) {});
    auto* pad = Booster<SpeedBooster>(
        {0, 0}, [&](SpeedBooster& b) { b.activeEffectWhileBoostedPrefab = &glow; });
    SquareController* square = Cruiser("Red", {0, 8});
    pad->OnTriggerEnter2D(ColliderOf(square));
    // The pad keeps its default multiplier, 1.5 by these figures: 8 becomes 12, and the velocity
    // grows along its old direction.
    EXPECT_FLOAT_EQ(square->targetSpeed, 12);
    EXPECT_EQ(square->body()->velocity(), (Vec2{0, 12}));
    EXPECT_TRUE(pad->IsPickedUp());
    EXPECT_TRUE(pad->gameObject().IsMarkedForDestroy());
    ASSERT_EQ(square->transform().childCount(), 2u);  // "Mat" and the glow

    SquareController* other = Cruiser("Blue", {8, 0}, SquareColorType::Blue);
    // No step has run since the pad was marked, so the object still exists and the call reaches
    // its picked-up check.
    pad->OnTriggerEnter2D(ColliderOf(other));  // used up
    EXPECT_FALSE(other->IsSpeedBoosted());
    other->gameObject().SetActive(false);  // out of the way of the boosted square's straight run

    Seconds(2);
    auto* second = Booster<SpeedBooster>({0, 0}, [&](SpeedBooster& b) {
        b.speedMultiplier = 2;
        b.activeEffectWhileBoostedPrefab = &glow;
    });
    // Sets a known direction at the boosted speed, so the final velocity must point straight down
    // whatever course the first 2 s gave.
    square->body()->SetVelocity({0, -12});
    second->OnTriggerEnter2D(ColliderOf(square));
    EXPECT_FLOAT_EQ(square->targetSpeed, 16);  // the unboosted 8 times 2, not 12 times 2
    EXPECT_FLOAT_EQ(square->OriginalTargetSpeed(), 8);

    // Counted from the second pad, 3.9 s lies just inside its 4 s boost, and the 0.2 s that follow
    // lead to 4.1 s, just past the end.
    Seconds(3.9);  // the first pad's timer would have run out by now
    EXPECT_TRUE(square->IsSpeedBoosted());
    Seconds(0.2);
    EXPECT_FALSE(square->IsSpeedBoosted());
    EXPECT_FLOAT_EQ(square->targetSpeed, 8);
    const Vec2 v = square->body()->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4);
    EXPECT_NEAR(v.y, -8, 1e-4);
    // One child left means both glows are gone, the first pad's and the one that replaced it.
    EXPECT_EQ(square->transform().childCount(), 1u);  // the glow is gone
}

TEST_F(BoosterTest, DeathOrFinishRestoresTheSpeedFirst) {
    // No time passes after the boost, so the 8 found below comes from dying or finishing and not
    // from the 4 s running out.
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "finishes");
        SquareController* square = Cruiser("Red", {8, 0});
        ASSERT_TRUE(square->ApplySpeedBoost(1.5f, 4, nullptr));
        if (dies)
            square->Die("bullet");
        else
            square->Finish();
        EXPECT_FALSE(square->IsSpeedBoosted());
        EXPECT_FLOAT_EQ(square->targetSpeed, 8);
        // A finished square still takes a new boost; only death closes it to them.
        EXPECT_EQ(square->ApplySpeedBoost(1.5f, 4, nullptr), !dies);  // the dead take nothing
    }
}

TEST_F(BoosterTest, PadsAndBoostersIgnoreWhatMayNotUseThem) {
    auto* pad = Booster<SpeedBooster>({0, 0});
    GameObject* stranger = Block("Stranger", {0, 0}, {1, 1}, "Untagged");
    pad->OnTriggerEnter2D(*stranger->GetComponent<engine::Collider2D>());
    SquareController* dead = Cruiser("Dead", {8, 0});
    dead->Die("bullet");
    pad->OnTriggerEnter2D(ColliderOf(dead));
    EXPECT_FALSE(pad->IsPickedUp());

    const auto& red = SquareTemplate("Red");
    // allowedColors is left unset here, and an empty list admits no colour rather than all of
    // them.
    auto* booster = Booster<ReplicationBooster>({0, 0}, [&](ReplicationBooster& b) {
        b.colorSpecificPrefabs = {ColorPrefabPair{SquareColorType::Red, &red}};
    });
    booster->OnTriggerEnter2D(ColliderOf(Cruiser("Red", {8, 0})));  // no colour allowed
    EXPECT_FALSE(booster->IsPickedUp());

    // The list is changed on the live booster and counts at the next contact. Blue now passes the
    // colour check but has no entry in colorSpecificPrefabs, so the booster warns and is not used
    // up.
    booster->allowedColors = {SquareColorType::Red, SquareColorType::Blue};
    booster->OnTriggerEnter2D(ColliderOf(Cruiser("Blue", {8, 0}, SquareColorType::Blue)));
    EXPECT_FALSE(booster->IsPickedUp());  // allowed, but no template for blue
    EXPECT_EQ(CountLogged(LogType::Warning, "[ReplicationBooster]"), 1);
}

TEST_F(BoosterTest, ABoosterWithoutColliderOrTemplatesDisablesItself) {
    tests::LogCapture capture;
    // Built by hand, because the Booster helper would add the very collider whose absence is
    // tested.
    GameObject* bare = GameObject::Create("Bare");
    EXPECT_FALSE(bare->AddComponent<SpeedBooster>()->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[SpeedBooster]"), 1);

    auto* empty = Booster<ReplicationBooster>({0, 0});
    EXPECT_FALSE(empty->enabled());
    const auto& red = SquareTemplate("Red");
    // One null entry turns the booster off, even beside a usable template for red. Its error is
    // the second after the empty list's, and it names the colour at fault.
    auto* holed = Booster<ReplicationBooster>({0, 0}, [&](ReplicationBooster& b) {
        b.colorSpecificPrefabs = {{SquareColorType::Red, &red}, {SquareColorType::Green, nullptr}};
    });
    EXPECT_FALSE(holed->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[ReplicationBooster]"), 2);
    EXPECT_EQ(CountLogged(LogType::Error, "Green"), 1);

    auto* fine = Booster<ReplicationBooster>({0, 0}, [&](ReplicationBooster& b) {
        b.colorSpecificPrefabs = {{SquareColorType::Red, &red}};
    });
    EXPECT_TRUE(fine->enabled());
    EXPECT_TRUE(fine->GetComponent<engine::Collider2D>()->isTrigger());
    // Comparing the whole list in order also shows that the valid booster logged no error.
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{"[SpeedBooster] Đối tượng Bare cần có Collider2D để hoạt động!",
                                  "[ReplicationBooster] Danh sách colorSpecificPrefabs trên "
                                  "Booster chưa được thiết lập hoặc đang trống!",
                                  "[ReplicationBooster] Prefab cho màu Green trong "
                                  "colorSpecificPrefabs trên Booster chưa được gán!"}));
}

TEST_F(BoosterTest, ClonesAreNamedPlacedRegisteredAndLaunchedWhileRacing) {
    GameManager& race = MakeManagers();
    const auto& redTemplate = SquareTemplate("Red");
    SquareController* red = Square("Red", {0, 0});
    Square("Blue", {10, 0}, SquareColorType::Blue);
    race.StartRaceButtonPressed();
    ASSERT_EQ(race.CurrentGameState(), GameState::Racing);
    ASSERT_TRUE(red->ApplySpeedBoost(1.5f, 4, nullptr));

    auto* booster = Booster<ReplicationBooster>({0, 0}, [&](ReplicationBooster& b) {
        b.allowedColors = {SquareColorType::Red};
        b.colorSpecificPrefabs = {{SquareColorType::Red, &redTemplate}};
    });
    const Vec2 at = red->transform().position().xy();
    booster->OnTriggerEnter2D(ColliderOf(red));
    EXPECT_TRUE(booster->IsPickedUp());
    EXPECT_TRUE(booster->gameObject().IsMarkedForDestroy());

    // The two racers hold places 0 and 1 and the clones follow, so clone i is at 1 + i: clone 1 at
    // 2, clone 4 at 5, six in all. The test sets no count, so four is the booster's default.
    ASSERT_EQ(race.ActiveSquares().size(), 6u);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        SquareController* clone = race.ActiveSquares()[1 + i].Get();
        EXPECT_EQ(clone->squareName, "Red_Clone_" + std::to_string(i));
        EXPECT_EQ(clone->gameObject().name(), clone->squareName);
        EXPECT_EQ(clone->squareColor, SquareColorType::Red);
        EXPECT_NEAR(Vec2::Distance(clone->transform().position().xy(), at), 1, 1e-4);
        EXPECT_EQ(clone->CurrentState(), State::Move);
        EXPECT_NEAR(clone->body()->velocity().Length(), 12, 1e-3);  // the boosted speed
        EXPECT_TRUE(clone->IsSpeedBoosted());
        EXPECT_FLOAT_EQ(clone->OriginalTargetSpeed(), 8);
    }
    SquareController* firstClone = race.ActiveSquares()[2].Get();
    Seconds(5);  // the clones' boost has no timer of its own
    EXPECT_TRUE(firstClone->IsSpeedBoosted());
    EXPECT_FALSE(red->IsSpeedBoosted());

    // The new name is built on the square's current one, with numbering from 1 again, so a clone
    // of a clone carries two suffixes. A null template makes Replicate return false.
    ASSERT_TRUE(firstClone->Replicate(1, &redTemplate, 1, 2));
    EXPECT_EQ(race.ActiveSquares().back()->squareName, "Red_Clone_1_Clone_1");
    EXPECT_FALSE(red->Replicate(1, nullptr, 1, 2));
}

TEST_F(BoosterTest, ATemplateWithoutASquareGivesNoCloneButUsesTheBoosterUp) {
    GameManager& race = MakeManagers();
    const auto& hollow = MakeTemplate("Hollow", [](GameObject&) {});
    SquareController* red = Square("Red", {0, 0});
    Square("Blue", {10, 0}, SquareColorType::Blue);
    race.StartRaceButtonPressed();
    auto* booster = Booster<ReplicationBooster>({0, 0}, [&](ReplicationBooster& b) {
        b.allowedColors = {SquareColorType::Red};
        b.colorSpecificPrefabs = {{SquareColorType::Red, &hollow}};
    });
    // Counted while the booster is still in the scene. The step removes it, which gives one fewer;
    // a hollow copy left behind would raise the figure and fail the check.
    const std::size_t objects = rt.scenes().active().ObjectCount();
    booster->OnTriggerEnter2D(ColliderOf(red));
    EXPECT_TRUE(booster->IsPickedUp());
    EXPECT_EQ(race.ActiveSquares().size(), 2u);
    Step();
    EXPECT_EQ(rt.scenes().active().ObjectCount(), objects - 1);  // the booster, and no clone
}

}  // namespace
}  // namespace race_test
