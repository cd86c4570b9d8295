/*
 * Calls the trigger's enter handler with a square's collider and checks the finish count, the
 * report of the winner to the race manager and the log. The count and the notified flag are read
 * through static calls: goal areas share them, and making a goal resets them. Each test therefore
 * makes its goals before the first square arrives.
 */
#include "game/race/GoalTrigger.h"

#include "game/race/GameManager.h"
#include "tests/game/MapObjectFixture.h"

using Tovrik::Map::GoalTrigger;

namespace race_test {
namespace {

using engine::LogType;

class GoalTest : public MapObjectFixture {
protected:
    GoalTrigger* MakeGoal(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("Goal");
        go->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        return go->AddComponent<GoalTrigger>();
    }
    // Squares far apart, so that the race launches them without meeting anything.
    void MakeSquares() {
        first = Square("First", {-20, 0});
        second = Square("Second", {20, 0}, Tovrik::Core::SquareColorType::Blue);
        Step();
    }
    // Stands in for a physics contact, so the order of arrival is exactly the order of the calls.
    void Reach(GoalTrigger* goal, SquareController* square) {
        goal->OnTriggerEnter2D(ColliderOf(square));
    }

    SquareController* first = nullptr;
    SquareController* second = nullptr;
};

TEST_F(GoalTest, GoalAreasShareOneCountAndReportOnlyTheFirstSquare) {
    GameManager* race = &MakeManagers();
    GoalTrigger* left = MakeGoal("GoalLeft");
    GoalTrigger* right = MakeGoal("GoalRight");
    MakeSquares();
    race->StartRaceButtonPressed();
    ASSERT_EQ(race->CurrentGameState(), GameState::Racing);

    Reach(right, first);
    EXPECT_EQ(GoalTrigger::FinishOrder(), 1);
    EXPECT_TRUE(GoalTrigger::FirstFinisherNotified());
    EXPECT_EQ(race->CurrentGameState(), GameState::Finished);
    // The race is already Finished, yet this square still takes its place. Had each area kept its
    // own count, this one would stand at 1 and not 2.
    Reach(left, second);
    EXPECT_EQ(GoalTrigger::FinishOrder(), 2);

    EXPECT_EQ(CountLogged(LogType::Info, "[GoalTrigger] First hoàn thành vị trí #1!"), 1);
    EXPECT_EQ(CountLogged(LogType::Info, "[GoalTrigger] Second hoàn thành vị trí #2!"), 1);
    EXPECT_EQ(
        CountLogged(LogType::Info, "[GoalTrigger] Notified GameManager about the winner: First"),
        1);
    EXPECT_EQ(CountLogged(LogType::Info, "[GameManager] First reached the goal!"), 1);
    // The shorter text matches part of a line, so a report of either square would count here; a
    // total of 1 shows that Second was not reported.
    EXPECT_EQ(CountLogged(LogType::Info, "Notified GameManager"), 1);

    // A goal area created later (the next scene's) starts the count again.
    MakeGoal("NextScene");
    EXPECT_EQ(GoalTrigger::FinishOrder(), 0);
    EXPECT_FALSE(GoalTrigger::FirstFinisherNotified());
}

TEST_F(GoalTest, OnlyRacingSquaresAreCounted) {
    GoalTrigger* goal = MakeGoal("Goal");
    MakeSquares();
    for (auto state : {SquareController::MoveState::Idle, SquareController::MoveState::Dead,
                       SquareController::MoveState::Finish}) {
        first->moveState = state;
        Reach(goal, first);
    }
    // Put into the race first, this square has the right state and is refused for its tag alone.
    Race(second, {});
    second->gameObject().SetTag("Untagged");
    Reach(goal, second);
    // Nothing resets the count after MakeGoal, so a mistake at any of the four arrivals would
    // still show here.
    EXPECT_EQ(GoalTrigger::FinishOrder(), 0);
}

TEST_F(GoalTest, WithoutARaceManagerTheCountGoesOnAndNobodyIsReported) {
    GoalTrigger* goal = MakeGoal("Goal");
    MakeSquares();
    Race(first, {});
    Race(second, {});
    Reach(goal, first);
    Reach(goal, second);
    EXPECT_EQ(GoalTrigger::FinishOrder(), 2);
    EXPECT_FALSE(GoalTrigger::FirstFinisherNotified());
    // Two arrivals give one warning: the second does not try to report again, though the flag is
    // still false.
    EXPECT_EQ(
        CountLogged(LogType::Warning,
                    "[GoalTrigger] GameManager.Instance is null. Cannot notify about the winner."),
        1);
    EXPECT_EQ(CountLogged(LogType::Info, "Notified GameManager"), 0);
}

}  // namespace
}  // namespace race_test
