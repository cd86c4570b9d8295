/*
 * Drives races through their states, from waiting over racing and paused to finished, and checks
 * the countdown that runs for the last square left and the result shown after the end. Small
 * templates take the place of the countdown bar and the victory panel, and the panel writes what
 * it is given to a list it shares with the fixture. A test makes the managers, places squares,
 * presses start, then causes deaths or finishes and lets time pass. Squares left active are found
 * again by the next start, so tests that run several races switch survivors off between them.
 */
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MapData.h"
#include "game/race/CountdownBarUI.h"
#include "game/race/RaceResultPanel.h"
#include "tests/game/RaceFixture.h"
#include "tests/support/LogCapture.h"

namespace race_test {
namespace {

using engine::LogType;
using engine::SleepTimeout;
using engine::Time;
using Tovrik::Core::BetOutcome;
using Tovrik::Core::BetResultData;
using Tovrik::Core::CountdownBarUI;
using Tovrik::Core::MapData;
using Tovrik::Core::MapInfoProvider;
using State = SquareController::State;

// The name and the time scale are copied when the panel is shown, so a record stays true after the
// square is gone or the time scale changes.
struct ShownResult {
    std::string winner;  // "" for none
    BetResultData result;
    float timeScale;
};

// Stands in for the victory panel: records what the race shows.
class RecordingPanel : public engine::Component, public Tovrik::Core::RaceResultPanel {
    ENGINE_COMPONENT(RecordingPanel)
public:
    // ShowPanel writes through this without a check, so whoever makes the panel must set it first.
    std::shared_ptr<std::vector<ShownResult>> shown;
    void ShowPanel(SquareController* winner, const BetResultData& result) override {
        shown->push_back({winner ? winner->squareName : "", result, Time::timeScale()});
    }
};

class GameManagerTest : public RaceFixture {
protected:
    // Declared before the panel template, whose builder copies this pointer: members are
    // initialised in the order of their declaration.
    std::shared_ptr<std::vector<ShownResult>> shown = std::make_shared<std::vector<ShownResult>>();
    // The component sits on the root, where the race looks for it, and the image on a child. The
    // image is of the filled type, so its fill amount is what shows the time left.
    const engine::Template& bar = MakeTemplate("CountdownBar", [](GameObject& root) {
        auto* fill = GameObject::CreateWith<engine::RectTransform>("Fill", &root.transform());
        auto* image = fill->AddComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        root.AddComponent<CountdownBarUI>()->fillImage = image;
    });
    const engine::Template& panel = MakeTemplate("VictoryPanel", [this](GameObject& root) {
        root.AddComponent<RecordingPanel>()->shown = shown;
    });

    // The bar needs an active canvas in the scene; without one the race logs an error and runs no
    // countdown.
    GameManagerTest() {
        GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    }

    // Hands the manager both templates. Without the book there is no betting manager to settle the
    // result.
    GameManager& Race(bool withBook = true) {
        return MakeManagers(
            [this](GameManager& gm) {
                gm.countdownBarPrefab = &bar;
                gm.victoryPanelPrefab = &panel;
            },
            withBook);
    }
    static int Bars() { return Live<CountdownBarUI>(); }
    // Reads the bar without a null check, so it may be called only while a bar is up.
    static float Fill() {
        return engine::FindObjectOfType<CountdownBarUI>()->fillImage->fillAmount;
    }
    bool Warned(const std::string& text) const { return Logged(LogType::Warning, text); }
};

TEST_F(GameManagerTest, StartFindsInitialisesAnnouncesAndLaunchesTheActiveSquares) {
    GameManager& race = Race();
    SquareController* red = Square("Red", {0, 0});
    SquareController* blue = Square("Blue", {3, 0}, SquareColorType::Blue);
    Square("Benched", {6, 0})->gameObject().SetActive(false);
    std::vector<State> statesAtAnnouncement;
    // The listener reads the states while the event is being raised. Two Idle entries prove that
    // the list is already filled by then and that the squares are launched afterwards.
    GameManager::OnActualRaceStart.Connect(&race, [&] {
        for (const auto& s : race.ActiveSquares())
            statesAtAnnouncement.push_back(s->CurrentState());
    });

    race.StartRaceButtonPressed();
    EXPECT_EQ(race.CurrentGameState(), GameState::Racing);
    EXPECT_EQ(statesAtAnnouncement, (std::vector<State>{State::Idle, State::Idle}));
    ASSERT_EQ(race.ActiveSquares().size(), 2u);
    EXPECT_EQ(race.ActiveSquares()[0].Get(), red);
    EXPECT_EQ(race.ActiveSquares()[1].Get(), blue);
    EXPECT_EQ(red->CurrentState(), State::Move);
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_TRUE(
        Logged(LogType::Trace, "[GameManager] Found and initialized Square: Blue (Color: Blue)"));
    EXPECT_TRUE(Logged(LogType::Info, "[Red] Initialized by GameManager."));

    // A second press must change nothing: the list stays at two squares instead of taking them in
    // twice.
    race.StartRaceButtonPressed();
    EXPECT_TRUE(
        Warned("[GameManager DEBUG] StartRaceButtonPressed called but game state is Racing, not "
               "WaitingToStart. Race not started."));
    EXPECT_EQ(race.ActiveSquares().size(), 2u);
}

// Launches the same six squares twice, with a reset between, and compares their velocities. They
// are read straight after the press, with no step in between, so physics has no chance to alter
// them.
TEST_F(GameManagerTest, ARaceLaunchesAlikeWhateverTheRunDrewBeforeIt) {
    GameManager& race = Race();
    std::vector<SquareController*> squares;
    for (int i = 0; i < 6; ++i) squares.push_back(Square(fmt::format("S{}", i), {3.0f * i, 0}));
    const auto launch = [&] {
        race.StartRaceButtonPressed();
        std::vector<Vec2> velocities;
        for (SquareController* s : squares) velocities.push_back(s->body()->velocity());
        race.ResetGameStateForNewRace();
        return velocities;
    };
    const auto first = launch();
    // The screens and the race before both drew from their generators in between.
    for (int i = 0; i < 5; ++i) engine::Random::Default().Next();
    // Both generators are now further on than at the first launch. A launch that simply carried on
    // from there would draw other numbers and send the squares off differently.
    for (int i = 0; i < 3; ++i) Tovrik::Core::RaceRandom().Next();
    const auto second = launch();
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(second[i].x, first[i].x) << i;
        EXPECT_FLOAT_EQ(second[i].y, first[i].y) << i;
    }
}

// Each case makes one call that the current state or list does not allow, and expects its warning,
// an unchanged list and a time scale still at 1.
TEST_F(GameManagerTest, CallsInTheWrongStateAreRefusedWithTheirWarnings) {
    GameManager& race = Race();
    SquareController* red = Square("Red", {0, 0});
    Square("Blue", {3, 0}, SquareColorType::Blue);
    SquareController* stranger = Square("Stranger", {6, 0});
    struct Case {
        bool racing;
        std::function<void()> call;
        std::string warning;
        GameState after;
    };
    const Case cases[] = {
        {false, [&] { race.PauseGame(); },
         "[GameManager] Attempted to pause game while not in Racing state. Current state: "
         "WaitingToStart",
         GameState::WaitingToStart},
        {false, [&] { race.ResumeGame(); },
         "[GameManager] Attempted to resume game while not in Paused state. Current state: "
         "WaitingToStart",
         GameState::WaitingToStart},
        {true, [&] { race.ResumeGame(); },
         "[GameManager] Attempted to resume game while not in Paused state. Current state: Racing",
         GameState::Racing},
        {true, [&] { race.RegisterNewSquare(nullptr); },
         "[GameManager] Attempted to register a null square.", GameState::Racing},
        {true, [&] { race.RegisterNewSquare(red); },
         "[GameManager] Attempted to register an already registered square: Red",
         GameState::Racing},
        {true, [&] { race.SquareDied(stranger); },
         "[GameManager LOG] SquareDied called for Stranger, but it was not in the _activeSquares "
         "list.",
         GameState::Racing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        race.ResetGameStateForNewRace();
        // Switched off while the race starts, the stranger is not found and stays out of the list.
        // It is switched on again below so that its death is reported by a live square the race
        // does not know.
        stranger->gameObject().SetActive(false);
        if (c.racing) race.StartRaceButtonPressed();
        stranger->gameObject().SetActive(true);
        // 0 in the waiting cases, since the reset empties the list, and 2 once Red and Blue are
        // racing.
        const std::size_t listed = race.ActiveSquares().size();
        // Cleared after the setup, so the warning found below can come only from the call.
        logged.Clear();
        c.call();
        EXPECT_TRUE(Warned(c.warning));
        EXPECT_EQ(race.CurrentGameState(), c.after);
        EXPECT_EQ(race.ActiveSquares().size(), listed);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(GameManagerTest, ASceneWithoutSquaresFinishesAtOnceUntilReset) {
    GameManager& race = Race();
    race.StartRaceButtonPressed();
    EXPECT_EQ(race.CurrentGameState(), GameState::Finished);
    EXPECT_TRUE(
        Warned("[GameManager] No SquareControllers found in the current scene. Race cannot start "
               "properly."));
    // Finished is not a state to start from: another press is refused until a reset brings the
    // race back to waiting.
    race.StartRaceButtonPressed();
    EXPECT_TRUE(
        Warned("[GameManager DEBUG] StartRaceButtonPressed called but game state is Finished, not "
               "WaitingToStart. Race not started."));
    race.ResetGameStateForNewRace();
    EXPECT_EQ(race.CurrentGameState(), GameState::WaitingToStart);
    // Longer than the wait of about 1.5 seconds between a race's end and its result, so a panel on
    // its way would have appeared.
    Seconds(3);
    EXPECT_TRUE(shown->empty());  // nothing ended, nothing is shown
}

// Three squares die with no time passing between them. The second death leaves one and raises the
// bar; the third leaves none, which must end the race and take the bar away in the same call.
TEST_F(GameManagerTest, TheLastTwoDeathsInOneStepEndTheRaceWithoutAWinnerOrCountdown) {
    GameManager& race = Race();
    SquareController* a = Square("A", {0, 0});
    SquareController* b = Square("B", {3, 0});
    Square("C", {6, 0});
    race.StartRaceButtonPressed();
    a->Die("bullet");
    b->Die("bullet");
    EXPECT_EQ(race.CurrentGameState(), GameState::Racing);  // one left: the bar runs
    EXPECT_EQ(Bars(), 1);
    // Dead squares leave the list, so its first entry is now the one survivor.
    race.ActiveSquares()[0]->Die("deadzone");
    EXPECT_EQ(race.CurrentGameState(), GameState::Finished);
    EXPECT_EQ(Bars(), 0);
    EXPECT_TRUE(Logged(LogType::Trace,
                       "[GameManager DEBUG] HandleRaceEnd: GameState set to Finished. Winner: "
                       "NO WINNER"));
    // Longer than the 15 second countdown, so one left running would have named a survivor by now.
    Seconds(20);
    EXPECT_EQ(CountLogged(LogType::Info, "survived the countdown"), 0);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().winner, "");
}

// The countdown holds only while a single square is left. A clone makes two, which removes the
// bar; when one of them dies, a new countdown must start from the top and not from where the old
// one stopped.
TEST_F(GameManagerTest, ACloneCancelsTheCountdownAndTheNextBarRunsInFull) {
    GameManager& race = Race();
    const auto& blueTemplate = SquareTemplate("Blue", SquareColorType::Blue);
    SquareController* red = Square("Red", {0, 0});
    SquareController* blue =
        engine::Instantiate(blueTemplate, {4, 0, 0}, 0)->GetComponent<SquareController>();
    race.StartRaceButtonPressed();
    red->Die("bullet");
    Seconds(5);
    // 5 of 15 seconds are gone, so the bar stands at about 0.667.
    EXPECT_NEAR(Fill(), 1 - 5.0f / 15, 0.01);

    ASSERT_TRUE(blue->Replicate(1, &blueTemplate, 1, 2));
    Step();
    EXPECT_EQ(Bars(), 0);
    race.ActiveSquares().back()->Die("bullet");
    EXPECT_EQ(Bars(), 1);
    EXPECT_FLOAT_EQ(Fill(), 1);
    // Checked 0.1 seconds either side of the full 15. Had the second countdown kept the 10 seconds
    // left over from the first, the race would be finished long before this.
    Seconds(14.9);
    EXPECT_EQ(race.CurrentGameState(), GameState::Racing);
    Seconds(0.2);
    EXPECT_EQ(race.CurrentGameState(), GameState::Finished);
    EXPECT_TRUE(Logged(LogType::Info,
                       "[GameManager DEBUG] Blue survived the countdown and is the WINNER! Calling "
                       "HandleRaceEnd."));
}

// Takes away one piece the bar needs at a time: the template, the canvas, the component on the
// root, and the image the component fills. A missing piece costs the countdown but must not stop
// the race.
TEST_F(GameManagerTest, AMissingBarPieceIsLoggedAndTheRaceGoesOnWithoutCountdown) {
    // Spans the whole loop, while the other log is cleared in each round. The list at the end
    // therefore proves the full texts, their order and that no further error was logged.
    tests::LogCapture capture;
    const auto& bare = MakeTemplate("BareBar", [](GameObject&) {});
    const auto& unfilled =
        MakeTemplate("UnfilledBar", [](GameObject& root) { root.AddComponent<CountdownBarUI>(); });
    struct Case {
        const engine::Template* bar;
        bool canvas;
        LogType type;
        std::string message;
    };
    const Case cases[] = {
        {nullptr, true, LogType::Error, "CRITICAL: countdownBarPrefab is not assigned"},
        {&bar, false, LogType::Error, "CRITICAL: No Canvas found"},
        {&bare, true, LogType::Error,
         "CRITICAL: The countdown bar 'BareBar' has no CountdownBarUI"},
        {&unfilled, true, LogType::Error,
         "Fill Image chưa được gán cho CountdownBarUI trên UnfilledBar"},
    };
    GameManager& race = Race();
    engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The race of the round before is still Racing at this point, and a start would be refused
        // without the reset.
        race.ResetGameStateForNewRace();
        race.countdownBarPrefab = c.bar;
        canvas->gameObject().SetActive(c.canvas);
        SquareController* a = Square("A", {0, 0});
        SquareController* b = Square("B", {4, 0});
        race.StartRaceButtonPressed();
        logged.Clear();
        a->Die("bullet");
        EXPECT_EQ(CountLogged(c.type, c.message), 1);
        // Past the usual 15 seconds, yet nobody is declared the winner, because no countdown is
        // running.
        Seconds(20);
        EXPECT_EQ(race.CurrentGameState(), GameState::Racing);  // only the goal ends it now
        // The survivor must be out of the way before the next start. Otherwise three squares would
        // race, one death would leave two, and the bar would not be asked for.
        b->gameObject().SetActive(false);
    }
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{"[GameManager] CRITICAL: countdownBarPrefab is not assigned. The "
                                  "last square countdown cannot start.",
                                  "[GameManager] CRITICAL: No Canvas found in the scene. The "
                                  "countdown bar will not be shown.",
                                  "[GameManager] CRITICAL: The countdown bar 'BareBar' has no "
                                  "CountdownBarUI on its root.",
                                  "Fill Image chưa được gán cho CountdownBarUI trên UnfilledBar"}));
}

// A map may set its own countdown length, but zero, a negative value or no provider at all leaves
// the default of 15 seconds. The bar's level after 4 seconds tells the lengths apart: 1 - 4/15 =
// 0.733 for the default and 1 - 4/8 = 0.5 for the override of 8.
TEST_F(GameManagerTest, TheMapOverrideSetsTheCountdownOnlyWhenPositive) {
    GameManager& race = Race();
    GameObject* mapObject = GameObject::Create("Map");
    auto* provider = mapObject->AddComponent<MapInfoProvider>();
    struct Case {
        bool withProvider;
        float override_;
        float duration;
    };
    for (Case c : {Case{false, 0, 15}, Case{true, 0, 15}, Case{true, -3, 15}, Case{true, 8, 8}}) {
        SCOPED_TRACE(c.override_);
        MapData map{"Test map", "Map01", nullptr, c.override_, "TestMapData"};
        provider->currentMapData = &map;
        // Switching the object off is how the first case runs without a provider.
        mapObject->SetActive(c.withProvider);
        race.ResetGameStateForNewRace();
        SquareController* a = Square("A", {0, 0});
        SquareController* b = Square("B", {4, 0});
        race.StartRaceButtonPressed();
        a->Die("bullet");
        Seconds(4);
        EXPECT_NEAR(Fill(), 1 - 4 / c.duration, 0.01);
        b->gameObject().SetActive(false);  // out of the next race
    }
}

TEST_F(GameManagerTest, PauseFreezesTheBarAndTheSurvivorAtTheGoalWinsAtOnce) {
    GameManager& race = Race();
    SquareController* a = Square("A", {0, 0});
    SquareController* b = Square("B", {4, 0});
    race.StartRaceButtonPressed();
    a->Die("bullet");
    Seconds(3);
    race.PauseGame();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    const float frozen = Fill();
    // These 5 seconds pass with the time scale at 0 and must not count.
    Seconds(5);
    EXPECT_FLOAT_EQ(Fill(), frozen);
    race.ResumeGame();
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    Seconds(3);
    // 3 seconds before the pause and 3 after it make 6 of 15, a level of 0.6. With the paused
    // seconds counted it would be about 0.267.
    EXPECT_NEAR(Fill(), 1 - 6.0f / 15, 0.01);

    b->Finish();
    EXPECT_EQ(race.CurrentGameState(), GameState::Finished);
    EXPECT_EQ(Bars(), 0);
    // Enough to take the old countdown past its end, so this shows that the finish cancelled it
    // and did not merely come first.
    Seconds(15);
    EXPECT_EQ(CountLogged(LogType::Info, "survived the countdown"), 0);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().winner, "B");
}

// The first finish decides the race. A later finish or death must neither change the winner nor
// start a countdown, and the result follows once, after a wait in real time.
TEST_F(GameManagerTest, AfterTheEndNothingCountsAndTheResultComesInRealTime) {
    GameManager& race = Race();
    SquareController* a = Square("A", {0, 0});
    SquareController* b = Square("B", {4, 0});
    SquareController* c = Square("C", {8, 0});
    race.StartRaceButtonPressed();
    a->Finish();
    EXPECT_TRUE(Logged(LogType::Info, "[GameManager] A reached the goal!"));
    EXPECT_EQ(race.CurrentGameState(), GameState::Finished);
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(b->CurrentState(), State::Move);  // stopped where it is, still in Move
    EXPECT_EQ(b->body()->velocity(), Vec2{});

    b->Finish();
    c->Die("bullet");
    EXPECT_FALSE(Logged(LogType::Info, "[GameManager] B reached the goal!"));
    EXPECT_TRUE(Logged(LogType::Info,
                       "[GameManager LOG] CurrentGameState is Finished, not Racing. Skipping "
                       "'last square' logic."));

    Time::SetTimeScale(0.25f);  // the wait is in real seconds, whatever the time scale
    // The two checks put the wait between 1.4 and 1.6 real seconds. Measured in game time at this
    // scale, only 0.4 seconds would have passed by the second check and the panel would still be
    // missing.
    Seconds(1.4);
    EXPECT_TRUE(shown->empty());
    Seconds(0.2);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().winner, "A");
    EXPECT_EQ(shown->front().result.Outcome, BetOutcome::NoBet);
    // Recorded inside ShowPanel, so time is already frozen when the panel is called and not just
    // afterwards.
    EXPECT_EQ(shown->front().timeScale, 0);
    EXPECT_EQ(Time::timeScale(), 0);
    Seconds(3);
    EXPECT_EQ(shown->size(), 1u);
}

// A lone square's death leaves nobody, so the race ends at once without a winner. With no betting
// manager to ask, the race has to supply the result itself.
TEST_F(GameManagerTest, WithoutABookTheResultSaysNoBetsWerePlaced) {
    GameManager& race = Race(false);
    SquareController* a = Square("A", {0, 0});
    race.StartRaceButtonPressed();
    a->Die("bullet");
    Seconds(1.6);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().result.Outcome, BetOutcome::NoBet);
    EXPECT_EQ(shown->front().result.AmountChanged, 0);
    EXPECT_EQ(shown->front().result.DefaultDescription, "No bets were placed.");
}

TEST_F(GameManagerTest, AResetWithinTheWaitCancelsTheResultAndTheFreeze) {
    GameManager& race = Race();
    SquareController* a = Square("A", {0, 0});
    Square("B", {4, 0});
    race.StartRaceButtonPressed();
    a->Finish();
    // Still inside the wait, so the result is pending when the reset comes.
    Seconds(1);
    race.ResetGameStateForNewRace();
    EXPECT_EQ(race.CurrentGameState(), GameState::WaitingToStart);
    EXPECT_TRUE(race.ActiveSquares().empty());
    // Carries the clock well past the moment the result was due. The empty list and the time scale
    // of 1 show that neither the panel nor the freeze that goes with it reached the new race.
    Seconds(3);
    EXPECT_TRUE(shown->empty());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace race_test
