// The coins-for-an-ad dialog of the race screens: its texts, its two actions and how long it
// keeps them, its appear and disappear, the icon pulse, and a dialog missing its buttons.
#include <nlohmann/json.hpp>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"
#include "tests/game/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace screen_test {
namespace {

// Works on the dialog inside a loaded race scene. The helpers look objects up by path on each
// call, so they read the state of that moment, and simulated time moves the animations between
// reads.
class CoinAdDialogTest : public ScreenFixture {
protected:
    void SetUp() override { LoadRace({{"Ann", SquareColorType::Red}}); }

    ConfirmCoinAdPanelUI& dialog() { return Find<ConfirmCoinAdPanelUI>("ConfirmCoinAdPanel"); }
    bool PanelShown() { return Shown("ConfirmCoinAdPanel/MainPanel"); }
    float Alpha() { return Find<engine::CanvasGroup>("ConfirmCoinAdPanel/MainPanel").alpha; }
    float Scale() { return Find("ConfirmCoinAdPanel/MainPanel").transform().localScale().x; }
    float IconScale() { return Find("ConfirmCoinAdPanel/IconBox").transform().localScale().x; }
    // Reads the flag from the JSON the dialog describes itself with. A key that is not there
    // yields null, and get<bool> then throws, so a misspelt name cannot pass for false.
    bool Keeps(const char* action) {
        nlohmann::json out;
        dialog().Describe(out);
        return out[action].get<bool>();
    }

    // Shown with actions that count their runs.
    void Offer(int amount = 500) {
        dialog().ShowPanel(
            amount, [this] { ++confirms; }, [this] { ++declines; });
    }

    // The actions from Offer count here through this, so a test can tell how often each ran as
    // well as which one.
    int confirms = 0;
    int declines = 0;
};

TEST_F(CoinAdDialogTest, DefaultsFillTheEmptyTextsAndTheAmountIsWrittenPlain) {
    EXPECT_FALSE(PanelShown());
    // 2500 is large enough to show a thousands separator if one were written; 500 would not be.
    dialog().ShowPanel(
        2500, [] {}, {}, "", "");
    EXPECT_EQ(TextOf("ConfirmCoinAdPanel/TitleText"), "Watch Ad for Coins?");
    EXPECT_EQ(TextOf("ConfirmCoinAdPanel/MessageText"),
              "Watch a short video to earn <color=#FFD700><b>2500</b></color> coins!");
    EXPECT_EQ(TextOf("ConfirmCoinAdPanel/InfoText"),
              "Make sure your internet connection is stable.");

    // The dialog is still open from the first call, so this also shows that new texts replace the
    // old ones without a close in between.
    dialog().ShowPanel(
        500, [] {}, {}, "More coins?", "Sound on!");
    EXPECT_EQ(TextOf("ConfirmCoinAdPanel/TitleText"), "More coins?");
    EXPECT_EQ(TextOf("ConfirmCoinAdPanel/InfoText"), "Sound on!");
    EXPECT_TRUE(Shown("ConfirmCoinAdPanel/InfoText"));
}

TEST_F(CoinAdDialogTest, EachButtonLabelReadsOnOneLineWithRoomAroundIt) {
    Offer();
    Seconds(0.5);
    for (const char* button : {"DeclineButton", "WatchAdButton"}) {
        SCOPED_TRACE(button);
        const auto& label = Find<engine::Text>(std::string(button) + "/Label");
        EXPECT_EQ(label.layout().lineCount, 1);
        // Room is what the text leaves free of its label's width and must exceed 12 percent: in a
        // label 200 wide, the text may take less than 176.
        const float room = label.rectTransform().rect().width - label.preferredSize().x;
        EXPECT_GT(room, 0.12f * label.rectTransform().rect().width);
    }
}

TEST_F(CoinAdDialogTest, ItAppearsFromFadedAndSmallThenPulsesItsIconOnlyOnceOpen) {
    Offer();
    EXPECT_TRUE(PanelShown());
    // A single frame in, the fade and growth have barely begun. The later checks fall about 0.2 s,
    // 0.5 s and 0.8 s after opening: still appearing, fully open, and pulsing.
    Step();
    EXPECT_LT(Alpha(), 0.2f);
    EXPECT_LT(Scale(), 0.8f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(IconScale(), 1);  // no pulse during the appear
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    Seconds(0.3);
    EXPECT_GT(IconScale(), 1.01f);
    EXPECT_LE(IconScale(), 1.1f);
}

TEST_F(CoinAdDialogTest, EachButtonRunsOnlyItsOwnActionThenTheDialogShrinksAwayAndForgetsBoth) {
    struct Case {
        const char* button;
        int confirms, declines;
    };
    for (const Case& c : {Case{"WatchAdButton", 1, 0}, Case{"DeclineButton", 0, 1}}) {
        SCOPED_TRACE(c.button);
        // The same dialog serves both passes, so the counters start afresh, and the second pass
        // also shows that it opens again after closing.
        confirms = declines = 0;
        Offer();
        Seconds(0.8);
        Click(std::string("ConfirmCoinAdPanel/") + c.button);
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(declines, c.declines);
        EXPECT_FLOAT_EQ(IconScale(), 1);  // the pulse stops with the press
        // The action has already run at the press; only the closing takes time. At 0.2 s the panel
        // is fading and still holds its actions, and by 0.4 s it is hidden and has dropped them.
        // Its scale rests at 0.7.
        Seconds(0.2);
        EXPECT_TRUE(PanelShown());
        EXPECT_LT(Alpha(), 0.6f);
        EXPECT_TRUE(Keeps("hasConfirmAction"));
        Seconds(0.2);
        EXPECT_FALSE(PanelShown());
        EXPECT_FLOAT_EQ(Scale(), 0.7f);
        EXPECT_FALSE(Keeps("hasConfirmAction"));
        EXPECT_FALSE(Keeps("hasDeclineAction"));
    }
}

TEST_F(CoinAdDialogTest, ASecondPressDuringTheDisappearRunsTheActionAgain) {
    Offer();
    Seconds(0.8);
    Click("ConfirmCoinAdPanel/WatchAdButton");
    // 0.1 s falls inside the disappear, while the dialog still holds its actions.
    Seconds(0.1);
    Click("ConfirmCoinAdPanel/WatchAdButton");
    EXPECT_EQ(confirms, 2);
    Seconds(0.5);
    EXPECT_FALSE(PanelShown());
}

TEST_F(CoinAdDialogTest, ShowingAgainDuringTheDisappearKeepsTheNewActions) {
    Offer();
    Seconds(0.8);
    Click("ConfirmCoinAdPanel/DeclineButton");
    int second = 0;
    // Comes right after the press, with the old disappear just begun. That disappear must neither
    // hide the panel nor clear the new action when its time is up, and the 1 s wait goes well past
    // that point.
    dialog().ShowPanel(700, [&second] { ++second; });
    Seconds(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Click("ConfirmCoinAdPanel/WatchAdButton");
    EXPECT_EQ(second, 1);
    // The first offer's confirm action was replaced, so the press must not reach it.
    EXPECT_EQ(confirms, 0);
}

TEST_F(CoinAdDialogTest, ItOpensAndClosesWhileTheTimeScaleIsZero) {
    // Game time stands still from here on, so the appear and the disappear must run on unscaled
    // time to finish.
    engine::Time::SetTimeScale(0);
    Offer();
    Seconds(0.8);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Click("ConfirmCoinAdPanel/DeclineButton");
    Seconds(0.5);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(declines, 1);
    // The scale is set by a static call, so the test puts it back itself. A failed EXPECT does not
    // leave the test, so this line is still reached.
    engine::Time::SetTimeScale(1);
}

TEST_F(CoinAdDialogTest, ADialogWithoutItsButtonsSaysSoAndNeverShows) {
    const tests::LogCapture expected;  // the error lines below are the point
    GameObject* holder = GameObject::CreateWith<engine::RectTransform>("BareDialog");
    GameObject* panel =
        GameObject::CreateWith<engine::RectTransform>("BarePanel", &holder->transform());
    ConfirmCoinAdPanelUI* bare = nullptr;
    {
        // Holds back the component's start-up until mainPanel is assigned; otherwise AddComponent
        // could start it with no panel. Refresh, after the block ends, then lets it start, and the
        // messages checked below follow.
        engine::Lifecycle::Suspension building(rt.lifecycle());
        bare = holder->AddComponent<ConfirmCoinAdPanelUI>();
        bare->mainPanel = panel;
    }
    rt.lifecycle().Refresh(*holder);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ConfirmCoinAdPanelUI] The main panel had no CanvasGroup; one has been "
                       "added. Please check the panel's setup."));
    EXPECT_NE(panel->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error,
                       "[ConfirmCoinAdPanelUI] WatchAdButton or DeclineButton is not assigned. "
                       "The dialog will not be shown."));
    EXPECT_FALSE(bare->CanShow());

    bool ran = false;
    // The refusal leaves the panel hidden and drops the request: the confirm action is not run in
    // place of an answer.
    bare->ShowPanel(500, [&ran] { ran = true; });
    EXPECT_TRUE(Logged(LogType::Error,
                       "[ConfirmCoinAdPanelUI] The dialog has no buttons to answer with. Not "
                       "shown."));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace screen_test
