/*
 * Loads a race with named squares, works its screen through clicks and direct calls, and checks
 * what is shown and logged against the race manager's state. Each test calls LoadRace first,
 * because the race, the screen and the player it then uses belong to that loaded race. A refused
 * press is checked by its logged warning.
 */
#include "tests/game/ScreenFixture.h"

#include "content/race/RaceTemplates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace screen_test {
namespace {

class InRaceScreenTest : public ScreenFixture {};

TEST_F(InRaceScreenTest, TheCountdownBarShowsItsTrackAndFillAcrossItsWholePlace) {
    LoadRace({{"Ann", SquareColorType::Red}});
    GameObject* bar = engine::Instantiate(content::RaceTemplates::Get().countdownBar,
                                          &engine::Canvas::FirstInScene()->transform());
    // The sizes are read after this update, so that the new bar has been laid out under its
    // canvas.
    engine::Canvas::UpdateAll();
    // The cast is unchecked, so only objects whose transform is a RectTransform may be passed.
    const auto size = [](const GameObject& go) {
        return static_cast<const engine::RectTransform&>(go.transform()).rect().size();
    };
    const Vec2 place = size(*bar);
    EXPECT_GE(place.x, 800);  // of the 1080 reference width
    EXPECT_EQ(place.y, 36);
    // Comparing with the bar's own size leaves its width free to change and still catches a child
    // that keeps a size of its own.
    EXPECT_EQ(size(Find("CountdownBar/Track")), place);
    EXPECT_EQ(size(Find("CountdownBar/Fill")), place);
}

TEST_F(InRaceScreenTest, TheStartPanelPulsesWhileWaitingAndHidesWhenTheRaceStarts) {
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
    ASSERT_TRUE(Shown("StartPanel"));
    const float before = Find("StartPanel/StartRaceButton").transform().localScale().x;
    Seconds(0.4);
    const float pulsed = Find("StartPanel/StartRaceButton").transform().localScale().x;
    EXPECT_GT(pulsed, before);
    EXPECT_LE(pulsed, 1.05f);

    // Started from the betting panel: the screen hears the race-start event all the same.
    Click("OpenBettingButton");
    Seconds(0.5);
    // Two buttons are named StartRaceButton; the path through the panel picks the betting one.
    Click("BettingPanel/StartRaceButton");
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);
    EXPECT_FALSE(Shown("StartPanel"));
    EXPECT_TRUE(Logged(LogType::Info,
                       "[MapUIController] Start UI (uiStartPanel) hidden due to race start."));
}

TEST_F(InRaceScreenTest, AScreenMadeOutsideTheWaitNeverShowsTheStartPanel) {
    LoadRace({{"Ann", SquareColorType::Red}});
    // Started before the reload, so the new screen is made when the start event has already passed
    // and must take the state from the race manager.
    race().StartRaceButtonPressed();
    ASSERT_TRUE(rt.scenes().LoadSceneNow(kScene));  // the race manager survives the load
    EXPECT_FALSE(Find("StartPanel").activeSelf());

    // The start button refuses through the race manager once the race is on.
    screen().OnStartRaceClicked();
    // The line is the race manager's own, which shows that the handler passed the press on rather
    // than dropping it.
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[GameManager DEBUG] StartRaceButtonPressed called but game state is "
                       "Racing, not WaitingToStart. Race not started."));
}

TEST_F(InRaceScreenTest, PauseIsRefusedOutsideTheRaceAndShowsThePausePanelDuringIt) {
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
    // The double counts its showings and keeps the resume callback, so the test can resume without
    // pressing a button on the panel.
    auto& pausePanel = Find<PausePanelDouble>("PausePanel");
    EXPECT_FALSE(pausePanel.gameObject().activeSelf());

    Click("PauseButton");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[MapUIController] Cannot pause game. Current state is WaitingToStart, "
                       "not Racing."));
    // A refused pause leaves nothing behind: time still runs at full speed and the panel was not
    // asked to show.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(pausePanel.shows, 0);

    race().StartRaceButtonPressed();
    Click("PauseButton");
    EXPECT_EQ(race().CurrentGameState(), GameState::Paused);
    EXPECT_TRUE(pausePanel.gameObject().activeSelf());
    EXPECT_EQ(pausePanel.shows, 1);
    ASSERT_TRUE(pausePanel.onResumeCallback);
    pausePanel.onResumeCallback();
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);

    // One arrival is enough to finish a race of two squares, which gives a refusal after Racing to
    // set beside the one before it.
    race().PlayerReachedGoal(race().ActiveSquares()[0].Get());
    Click("PauseButton");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[MapUIController] Cannot pause game. Current state is Finished, not "
                       "Racing."));
    EXPECT_EQ(race().CurrentGameState(), GameState::Finished);
}

TEST_F(InRaceScreenTest, TheCoinTextFollowsTheBalanceInItsShortForm) {
    LoadRace({{"Ann", SquareColorType::Red}}, 1500);
    EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), "1.5k");
    // 1500 - 600 = 900, which is under a thousand and so is written in full. No frame is run in
    // between: the text must change with the spending itself.
    player().SpendCoins(600);
    EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), "900");
    EXPECT_FALSE(Find("CoinAdsButton").activeSelf());  // no ad service: never offered
}

TEST_F(InRaceScreenTest, ASecondScreenRemovesItselfAndLeavesTheFirstWired) {
    LoadRace({{"Ann", SquareColorType::Red}});
    MapUIController& first = screen();
    MapUIController* second = nullptr;
    {
        // Holds lifecycle calls back while the second screen is put together; the inner block ends
        // the suspension before Refresh acts on the finished object.
        engine::Lifecycle::Suspension building(rt.lifecycle());
        second = &content::BuildRaceScreens(*screens);
    }
    rt.lifecycle().Refresh(second->gameObject());
    // The frame lets the removal take effect before live screens are counted. The pointer `second`
    // must not be used after it.
    Step();
    EXPECT_EQ(MapUIController::Instance(), &first);
    EXPECT_EQ(Live<MapUIController>(), 1);
    // The screen that went must not take the first one's wiring with it: the first still has to
    // hide its start panel on this event.
    race().StartRaceButtonPressed();
    EXPECT_FALSE(first.uiStartPanel->activeSelf());
}

}  // namespace
}  // namespace screen_test
