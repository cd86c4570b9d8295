// The in-race screen's low-coin boost against the game's services on their stand-ins: when the
// coin-ad button shows and goes, the dialog it asks through, the video, the coins credited once,
// their flight onto the coin display and the count-up of its text.
#include <algorithm>

#include "content/services/Services.h"
#include "engine/scene/Time.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"
#include "tests/game/CoinFlightTracks.h"
#include "tests/game/ScreenFixture.h"
#include "tests/game/ServiceStandIns.h"

namespace screen_test {
namespace {

using engine::ads::ShowOutcome;

// The network starts 0.5 s after the consent is read and loads a video in 0.2 s.
class LowCoinBoostTest : public ScreenFixture {
protected:
    void Race(int coins) {
        services.network.settings().loadDelay = 0.2;
        content::CreateServices();
        LoadRace({{"Ann", SquareColorType::Red}}, coins);
        Seconds(1);
    }

    bool ButtonShown() { return Shown("CoinAdsButton"); }
    float ButtonScale() { return Find("CoinAdsButton").transform().localScale().x; }
    bool DialogShown() { return Shown("ConfirmCoinAdPanel/MainPanel"); }
    // Confirmed in the dialog; the network's next video ends by itself this way.
    void Watch(std::optional<ShowOutcome> outcome) {
        if (outcome) services.network.settings().outcomes = {*outcome};
        Click("CoinAdsButton");
        Seconds(0.5);
        ASSERT_TRUE(DialogShown());
        Click("ConfirmCoinAdPanel/WatchAdButton");
    }

    ServiceStandIns services{rt};
};

TEST_F(LowCoinBoostTest, TheButtonShowsBelow500GoesFrom1000AndKeepsItsStateBetween) {
    Race(499);
    ASSERT_TRUE(ButtonShown());
    // Grown to 1, it pulses between 1 and 1.1, 0.4 s each way.
    float low = 2, high = 0;
    for (int i = 0; i < 50; ++i) {
        Step();
        low = std::min(low, ButtonScale());
        high = std::max(high, ButtonScale());
    }
    EXPECT_NEAR(low, 1, 0.01);
    EXPECT_NEAR(high, 1.1, 0.01);

    struct Step {
        int coins;
        bool shown;
    };
    for (const Step& s : {Step{700, true}, Step{999, true}, Step{1000, false}, Step{700, false},
                          Step{500, false}, Step{499, true}, Step{5000, false}}) {
        SCOPED_TRACE(s.coins);
        player().SetCoins(s.coins);
        Seconds(0.6);
        EXPECT_EQ(ButtonShown(), s.shown);
    }
    // Back below 500 while the button shrinks away: it grows again.
    player().SetCoins(400);
    Seconds(0.6);
    ASSERT_TRUE(ButtonShown());
    player().SetCoins(1000);
    Seconds(0.1);
    player().SetCoins(400);
    Seconds(0.6);
    EXPECT_TRUE(ButtonShown());
    EXPECT_NEAR(ButtonScale(), 1, 0.11);
}

TEST_F(LowCoinBoostTest, WithoutAReadyVideoTheButtonGoesAndAPressChangesNothing) {
    Race(100);
    ASSERT_TRUE(ButtonShown());
    // Another placement takes the loaded video, and the next one is slow to load.
    services.network.ShowRewardedVideo("DefaultRewardedVideo");
    services.network.settings().loadDelay = 5;
    Step(2);
    services.network.CloseVideo();
    Step(2);
    Click("CoinAdsButton");  // pressed while it shrinks away
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[MapUIController] Rewarded Video not ready for placement: "
                       "InGame_LowCoinBoost_Rewarded when CoinAdsButton was clicked. Trying to "
                       "load."));
    EXPECT_FALSE(DialogShown());
    Seconds(0.4);
    EXPECT_FALSE(ButtonShown());
}

// The betting panel covers the button, so its handler is called as a press would.
TEST_F(LowCoinBoostTest, TheBettingPanelGoesOnlyForADialogThatComesUp) {
    Race(100);
    ASSERT_TRUE(ButtonShown());
    Click("OpenBettingButton");
    Seconds(0.6);
    services.network.ShowRewardedVideo("DefaultRewardedVideo");
    Step(2);
    screen().OnCoinAdsButtonClicked();
    EXPECT_TRUE(screen().bettingPanel->IsShown());
    services.network.CloseVideo();
    Seconds(1.5);  // loaded again
    screen().OnCoinAdsButtonClicked();
    EXPECT_FALSE(screen().bettingPanel->IsShown());
    EXPECT_TRUE(Logged(LogType::Info,
                       "[MapUIController] BettingPanel was active and has been hidden before "
                       "showing ConfirmCoinAdPanel."));
    EXPECT_TRUE(DialogShown());
}

TEST_F(LowCoinBoostTest, AnEarnedVideoCreditsOnceFliesTenCoinsAndCountsUp) {
    Race(400);
    ASSERT_TRUE(ButtonShown());
    services.network.settings().videoLength = 0.3;  // watched to its end
    Watch(std::nullopt);
    // The video covers the screen: a second press can only come through the handler.
    screen().OnCoinAdsButtonClicked();
    EXPECT_TRUE(Logged(LogType::Warning, "[MapUIController] Already attempting to show or "
                                         "waiting for a coin ad to close."));
    Seconds(0.4);  // the video ends and its close reaches the screen
    EXPECT_EQ(player().CurrentCoins(), 900);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "900");
    EXPECT_GE(screen().ActiveRewardedCoins().size(), 1u);
    Seconds(0.4);
    EXPECT_EQ(screen().ActiveRewardedCoins().size(), 10u);
    Seconds(0.5);  // the first have landed, the last is still in flight
    EXPECT_GT(screen().ActiveRewardedCoins().size(), 0u);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "900");
    Seconds(0.3);  // the last landed: the count starts from the balance before
    EXPECT_TRUE(screen().ActiveRewardedCoins().empty());
    const int counted = std::stoi(TextOf("PlayerCoinsText"));
    EXPECT_GE(counted, 400);
    EXPECT_LT(counted, 900);
    Seconds(0.7);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "900");
    EXPECT_EQ(player().CurrentCoins(), 900);
    EXPECT_EQ(CountLogged(LogType::Info, "[MapUIController] Player earned 500 coins."), 1);
    // The shown video was used up, so the button went; at 900 a new one does not bring it back.
    Seconds(1);
    EXPECT_FALSE(ButtonShown());
}

// A rewarded coin flies 0.7 s, turning from its start, shrinking after a fifth of the flight
// and fading over its last three tenths.
TEST_F(LowCoinBoostTest, ARewardedCoinTurnsShrinksAndFadesOnTheBoostsTimings) {
    Race(400);
    services.network.settings().videoLength = 0.3;
    Watch(std::nullopt);
    tests::ExpectCoinTracksAt({.turn = 0, .shrink = 0.14, .fade = 0.49, .landing = 0.7},
                              [this] { return screen().ActiveRewardedCoins(); },
                              [this] { Step(); });
}

TEST_F(LowCoinBoostTest, ADeclineOrAnUnearnedVideoPaysNothingAndTheButtonStays) {
    struct Case {
        const char* what;
        const char* button;
        std::optional<ShowOutcome> outcome;
        const char* line;
    };
    Race(300);
    // The next video loads after the button has shrunk away, so that it grows again.
    services.network.settings().loadDelay = 1;
    for (const Case& c : {
             Case{"closed early", "ConfirmCoinAdPanel/WatchAdButton", ShowOutcome::Skip,
                  "[MapUIController] Player did not earn the reward."},
             Case{"declined", "ConfirmCoinAdPanel/DeclineButton", std::nullopt,
                  "[MapUIController] User declined to watch Rewarded Video from confirmation "
                  "panel."},
         }) {
        SCOPED_TRACE(c.what);
        Seconds(1.5);  // a video is loaded again
        ASSERT_TRUE(ButtonShown());
        if (c.outcome) services.network.settings().outcomes = {*c.outcome};
        Click("CoinAdsButton");  // a video closed early left the button working
        Seconds(0.5);
        ASSERT_TRUE(DialogShown());
        Click(c.button);
        Seconds(0.5);
        EXPECT_TRUE(Logged(LogType::Info, c.line));
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(player().CurrentCoins(), 300);
        EXPECT_TRUE(screen().ActiveRewardedCoins().empty());
    }
}

TEST_F(LowCoinBoostTest, ItWorksAfterTheRaceWhileTheTimeScaleIsZeroAndLeavingMidCountIsSafe) {
    Race(0);
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(ButtonShown());
    Watch(ShowOutcome::Reward);
    Step(3);
    EXPECT_EQ(player().CurrentCoins(), 500);
    Seconds(1.2);  // every coin has landed; the count-up runs
    EXPECT_TRUE(screen().ActiveRewardedCoins().empty());
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(rt.scenes().LoadSceneNow(kScene));
    Seconds(1);
    EXPECT_EQ(player().CurrentCoins(), 500);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "500");
}

}  // namespace
}  // namespace screen_test
