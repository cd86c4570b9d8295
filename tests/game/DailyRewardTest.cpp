// The daily reward on the main menu: the day and amount it offers, when its panel comes, the
// plain claim, the skip, and the faults it refuses to make (paying twice, reading outside its
// table, a show that could not happen counting as the run's one offer).
#include <algorithm>
#include <cmath>

#include "content/services/Services.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/services/ConsentManager.h"
#include "tests/game/DailyRewardFixture.h"
#include "tests/game/ServiceStandIns.h"
#include "tests/support/LogCapture.h"

namespace screen_test {
namespace {

using engine::Date;

// The menu here has no ad or consent services, so apart from testing mode the panel comes by the
// manager's seven-second fallback; hence the long waits in these tests.
class DailyRewardTest : public DailyRewardFixture {};

// StreakDayFor gives the stored streak plus one when the last claim was yesterday and day 1
// otherwise; RewardForDay takes the entry for that day, or the last entry past the end. Streak 3
// claimed yesterday gives day 4 and the fourth entry, 850; streak 20 gives day 21, beyond the
// seven entries, and 2500.
TEST_F(DailyRewardTest, TheDayFollowsAClaimYesterdayAndTheTableEndsOnItsLastEntry) {
    const std::vector<int> table{500, 600, 700, 850, 1000, 1200, 2500};
    const Date today{2024, 3, 10};
    struct Case {
        const char* what;
        int streak;
        const char* lastClaim;
        int day, coins;
    };
    // A claim made today also gives day 1: the function works out a day and doesn't judge whether
    // a claim is allowed. The unreadable case has slashes where the others have year-month-day,
    // and falls back to day 1 as well.
    for (const Case& c : {
             Case{"never claimed", 0, "", 1, 500},
             Case{"yesterday, streak 3", 3, "2024-03-09", 4, 850},
             Case{"two days ago, streak 4", 4, "2024-03-08", 1, 500},
             Case{"three days ago, streak 5", 5, "2024-03-07", 1, 500},
             Case{"yesterday, streak 7", 7, "2024-03-09", 8, 2500},
             Case{"yesterday, streak 20", 20, "2024-03-09", 21, 2500},
             Case{"today", 2, "2024-03-10", 1, 500},
             Case{"unreadable", 4, "10/03/2024", 1, 500},
         }) {
        SCOPED_TRACE(c.what);
        const int day = DailyRewardManager::StreakDayFor(c.streak, c.lastClaim, today);
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(DailyRewardManager::RewardForDay(table, day), c.coins);
    }
    EXPECT_EQ(DailyRewardManager::RewardForDay({300}, 5), 300);
}

TEST_F(DailyRewardTest, WithoutTheAdServiceThePanelComesAfterSevenSecondsWithX2Refused) {
    SetToday("2024-03-10");
    StoreClaim(3, "2024-03-09");
    Open();
    // 6.9 s and then 0.3 s more bracket the seven seconds, so a panel that came early fails as
    // surely as one that never came.
    Seconds(6.9);
    EXPECT_FALSE(PanelShown());
    Seconds(0.3);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[DailyRewardManager] AdManager SDK not initialized after 7s. Continuing "
                       "with delay sequence."));
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(TextOf("DailyRewardPanelObject/StreakText"), "Day 4");
    EXPECT_EQ(TextOf("DailyRewardPanelObject/RewardAmountText"), "850");
    EXPECT_FALSE(Find<engine::Button>("ClaimX2Button").interactable);
    EXPECT_TRUE(Shown("AdNotReadyIndicator"));
    EXPECT_TRUE(manager().PanelShownThisSession());

    // A press that slips past the disabled button: refused with a shake, the panel stays.
    Seconds(0.5);
    // The resting place is read before the refusal. The button must be off it 0.1 s into the shake
    // and back on it 0.3 s later, so the shake may not leave it displaced.
    const engine::Vec3 x2At = Find("ClaimX2Button").transform().localPosition();
    manager().AttemptClaimX2();
    EXPECT_TRUE(
        Logged(LogType::Warning, "[DailyRewardManager] Rewarded Ad not ready for X2 claim."));
    Seconds(0.1);
    EXPECT_NE(Find("ClaimX2Button").transform().localPosition(), x2At);
    Seconds(0.3);
    EXPECT_EQ(Find("ClaimX2Button").transform().localPosition(), x2At);
    EXPECT_TRUE(PanelShown());
}

TEST_F(DailyRewardTest, APlainClaimPaysOnceStoresTheDayAndClosesThePanel) {
    SetToday("2024-03-10");
    StoreClaim(3, "2024-03-09");
    Open();
    Seconds(8);
    ASSERT_TRUE(PanelShown());
    const int before = profile().CurrentCoins();
    Click("DailyRewardPanelObject/ClaimButton");
    EXPECT_TRUE(Logged(LogType::Info, "[DailyRewardManager] Claimed reward: 850 coins."));
    // The panel shrinks away for 0.3 s: a second press then is refused.
    Click("DailyRewardPanelObject/ClaimButton");
    Click("DailyRewardPanelObject/SkipButton");
    EXPECT_EQ(profile().CurrentCoins(), before + 850);
    EXPECT_EQ(profile().DailyStreak(), 4);
    // The date alone is stored, in the form StreakDayFor reads: with streak 4 and this date, the
    // 11th would give day 5.
    EXPECT_EQ(engine::Prefs::GetString(PlayerData::LAST_CLAIM_ISO_KEY), "2024-03-10");
    EXPECT_EQ(CountLogged(LogType::Info, "[DailyRewardManager] Claimed"), 1);
    EXPECT_EQ(CountLogged(LogType::Info, "skipped by user"), 0);
    Seconds(0.4);
    EXPECT_FALSE(PanelShown());

    // Claimed today: the next launch offers nothing.
    NewRun();
    // Longer than the seven-second fallback, so a missing panel means a refusal and not a wait
    // still running.
    Seconds(9);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Logged(LogType::Info,
                       "[DailyRewardManager] Daily reward already claimed today or not eligible."));
}

TEST_F(DailyRewardTest, ASkipHoldsForTheRunAndTheNextRunOffersTheSameDay) {
    SetToday("2024-03-10");
    StoreClaim(5, "2024-03-07");
    Open();
    Seconds(8);
    ASSERT_TRUE(PanelShown());
    Click("DailyRewardPanelObject/SkipButton");
    EXPECT_TRUE(Logged(LogType::Info,
                       "[DailyRewardManager] Daily reward skipped by user for this session."));
    Seconds(0.4);
    EXPECT_FALSE(PanelShown());

    // The manager outlives the change of scene and so remembers the skip, although the menu is
    // built again and the full wait has passed.
    Open(kElsewhere);
    Open();
    Seconds(9);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(profile().DailyStreak(), 5);  // nothing was stored

    NewRun();
    Seconds(8);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(TextOf("DailyRewardPanelObject/StreakText"), "Day 1");
    EXPECT_EQ(TextOf("DailyRewardPanelObject/RewardAmountText"), "500");
}

TEST_F(DailyRewardTest, APlayerWhoLeftTheMenuEarlyGetsThePanelOnComingBack) {
    SetToday("2024-03-10");
    Open();
    Seconds(3);
    Open(kElsewhere);
    // The seven seconds run out while another scene is loaded. The panel has to stay away there,
    // and the offer must not count as made, or the return to the menu would bring nothing.
    Seconds(10);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(manager().PanelShownThisSession());
    Open();
    Step();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TextOf("DailyRewardPanelObject/StreakText"), "Day 1");
    EXPECT_EQ(DailyRewardManager::Instance(), &manager());
    EXPECT_EQ(Live<DailyRewardManager>(), 1);  // the menu's new copy removed itself
}

TEST_F(DailyRewardTest, ALastClaimInTheFutureBlocksTheClaim) {
    SetToday("2024-03-10");
    StoreClaim(2, "2024-03-12");
    Open();
    Seconds(9);
    EXPECT_FALSE(PanelShown());
    // The flag is true although no panel was seen: a refused claim also settles the offer for this
    // run.
    EXPECT_TRUE(manager().PanelShownThisSession());
}

TEST_F(DailyRewardTest, AnEmptyTableOrAMissingLabelShowsNoPanelAndSaysWhy) {
    const tests::LogCapture expected;  // the error lines below are the point
    struct Case {
        const char* what;
        std::function<void(DailyRewardManager&)> tune;
        const char* error;
    };
    for (const Case& c :
         {Case{"empty table", [](DailyRewardManager& m) { m.rewardTable.clear(); },
               "[DailyRewardManager] rewardTable is empty. Cannot show panel."},
          Case{"no streak label", [](DailyRewardManager& m) { m.streakText.Reset(); },
               "[DailyRewardManager] UI references for Daily Reward Panel are not assigned. "
               "Cannot show panel."}}) {
        SCOPED_TRACE(c.what);
        // Set before NewRun, because BuildMenu hands the manager to tune during the scene load; a
        // later change to the member would not reach that manager.
        tune = c.tune;
        NewRun();
        Seconds(8.5);
        EXPECT_TRUE(Logged(LogType::Error, c.error));
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(manager().PanelShownThisSession());
        logged.Clear();
    }
}

TEST_F(DailyRewardTest, TestingModeShowsAtOnceOnEveryRunEvenAfterTodaysClaim) {
    SetToday("2024-03-10");
    StoreClaim(1, "2024-03-10");
    tune = [](DailyRewardManager& m) { m.enableTesting = true; };
    Open();
    EXPECT_TRUE(
        Logged(LogType::Warning, "[DailyRewardManager] TEST MODE: Showing panel immediately."));
    EXPECT_TRUE(PanelShown());
    // Test mode leaves the flag alone, so a panel shown this way doesn't use up the run's offer.
    // Day 1 follows from the claim stored for today, which gives no streak to continue.
    EXPECT_FALSE(manager().PanelShownThisSession());
    EXPECT_EQ(TextOf("DailyRewardPanelObject/StreakText"), "Day 1");
}

// The menu with the game's services on their stand-ins: the network starts 0.5 s after the
// consent is read and loads a video in 0.2 s, so the panel comes 1.5 s in with x2 ready.
class DailyRewardWithAdsTest : public DailyRewardFixture {
protected:
    DailyRewardWithAdsTest() { services.network.settings().loadDelay = 0.2; }
    void BuildMenu() override {
        // The base constructor registers a lambda that calls BuildMenu only when the scene loads.
        // By then the object is complete, so the virtual call lands here and not in the base
        // version.
        content::CreateServices();
        DailyRewardFixture::BuildMenu();
    }
    // The daily-reward events sent so far, as "name key=value ...".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const nlohmann::ordered_json& e : services.Events("daily_reward")) {
            std::string line = e["event"].get<std::string>();
            // dump() writes JSON text, so numbers and booleans come out bare, as in
            // reward_amount=500, and a string would keep its quotes.
            for (const auto& [key, value] : e["parameters"].items())
                line += " " + key + "=" + value.dump();
            out.push_back(line);
        }
        return out;
    }
    engine::ads::AdNetwork& network() { return services.network; }
    // Asks the manager through its own description. If the entry were missing, the lookup would
    // add a null and get<bool>() would throw, so the test can't mistake that for effects that are
    // off.
    bool X2EffectsRunning() {
        nlohmann::json seen;
        manager().Describe(seen);
        return seen["x2EffectsRunning"].get<bool>();
    }

    ServiceStandIns services{rt};
};

// paid is the change in coins, whereas the events carry the table amount: the doubled claim pays
// 1000 but reports reward_amount=500 with is_doubled=true. The text in what also becomes the
// test's name, so it must be unique and made of letters, digits or underscores.
struct Claim {
    const char* what;
    const char* button;
    int paid;
    int storedStreak;  // after the press
    std::vector<std::string> events;
};
// GoogleTest finds this through Claim's namespace and would otherwise print the struct as bytes in
// failure messages.
void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.what;
}

class DailyRewardClaimTest : public DailyRewardWithAdsTest,
                             public ::testing::WithParamInterface<Claim> {};

// A day was missed: the panel offers day 1 while the stored streak is 5.
TEST_P(DailyRewardClaimTest, PaysAtMostOnceAndReportsTheTableAmountInOrder) {
    const Claim& c = GetParam();
    SetToday("2024-03-10");
    StoreClaim(5, "2024-03-07");
    network().settings().outcomes = {engine::ads::ShowOutcome::Reward};
    Open();
    Seconds(2.1);  // the panel has come and grown to its size
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(Find<engine::Button>("ClaimX2Button").interactable);
    EXPECT_FALSE(Shown("AdNotReadyIndicator"));
    const int coins = profile().CurrentCoins();
    Click(std::string("DailyRewardPanelObject/") + c.button);
    // Every other press is refused while the panel goes.
    Click("DailyRewardPanelObject/ClaimButton");
    Click("DailyRewardPanelObject/ClaimX2Button");
    Seconds(0.5);
    EXPECT_EQ(profile().CurrentCoins(), coins + c.paid);
    EXPECT_EQ(profile().DailyStreak(), c.storedStreak);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Events(), c.events);
}

// The events use two day counts. Shown and claimed carry the offered day 1, while the x2 attempt
// and the skip carry the stored streak plus one, 5 + 1 = 6. The two claims store a new streak, 1;
// the skip leaves 5.
INSTANTIATE_TEST_SUITE_P(
    PlainDoubledOrSkipped, DailyRewardClaimTest,
    ::testing::Values(
        Claim{"plain",
              "ClaimButton",
              500,
              1,
              {"daily_reward_panel_shown streak_day=1",
               "daily_reward_claimed streak_day=1 reward_amount=500 is_doubled=false"}},
        Claim{"doubled",
              "ClaimX2Button",
              1000,
              1,
              {"daily_reward_panel_shown streak_day=1", "daily_reward_x2_attempt streak_day=6",
               "daily_reward_claimed streak_day=1 reward_amount=500 is_doubled=true",
               "daily_reward_doubled streak_day=1", "daily_reward_x2_success"}},
        Claim{"skipped",
              "SkipButton",
              0,
              5,
              {"daily_reward_panel_shown streak_day=1",
               "daily_reward_skipped_manually streak_day_would_be=6"}}),
    [](const ::testing::TestParamInfo<Claim>& param) { return std::string(param.param.what); });

TEST_F(DailyRewardWithAdsTest, ANetworkThatNeverStartsDelaysThePanelBySevenSeconds) {
    SetToday("2024-03-10");
    network().settings().neverStart = true;
    Open();
    Seconds(6.9);
    EXPECT_FALSE(PanelShown());
    Seconds(0.3);
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(Find<engine::Button>("ClaimX2Button").interactable);
    EXPECT_TRUE(Shown("AdNotReadyIndicator"));
}

TEST_F(DailyRewardWithAdsTest, AConsentDialogReopenedFromTheSettingsHoldsThePanelBack) {
    SetToday("2024-03-10");
    Open();
    Seconds(0.2);
    ASSERT_NE(ConsentManager::Instance(), nullptr);
    ConsentManager::Instance()->ShowConsentDialogFromSettings();
    // 5 s is far beyond the usual 1.5 s and short of the seven-second fallback, so the open dialog
    // is what holds the panel back.
    Seconds(5);
    EXPECT_FALSE(PanelShown());
    Click("ConsentDialog/CloseButton");
    Seconds(0.2);
    EXPECT_TRUE(PanelShown());
}

TEST_F(DailyRewardWithAdsTest, AVideoClosedEarlyPaysNothingAndLeavesTheClaimOpen) {
    SetToday("2024-03-10");
    StoreClaim(3, "2024-03-09");
    network().settings().outcomes = {engine::ads::ShowOutcome::Skip};
    Open();
    Seconds(1.6);
    ASSERT_TRUE(PanelShown());
    const int coins = profile().CurrentCoins();
    Click("DailyRewardPanelObject/ClaimX2Button");
    Seconds(0.5);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[DailyRewardManager] Rewarded Ad failed or was skipped. User will not "
                       "receive X2 reward through ad."));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(profile().CurrentCoins(), coins);
    EXPECT_EQ(Events(), (std::vector<std::string>{"daily_reward_panel_shown streak_day=4",
                                                  "daily_reward_x2_attempt streak_day=4",
                                                  "daily_reward_x2_failed_or_skipped"}));
    // The panel has closed, but the day isn't used up: streak and last claim are untouched, so
    // CanClaimDailyReward() still says yes.
    EXPECT_EQ(profile().DailyStreak(), 3);
    EXPECT_EQ(engine::Prefs::GetString(PlayerData::LAST_CLAIM_ISO_KEY), "2024-03-09");
    EXPECT_TRUE(profile().CanClaimDailyReward());
}

TEST_F(DailyRewardWithAdsTest, TheX2ButtonFollowsTheVideoWhileThePanelIsOpen) {
    SetToday("2024-03-10");
    // Replaces the constructor's 0.2 s. The network starts at about 0.5 s, so the video is ready
    // at about 3.5 s: not yet at 1.6 s, when the panel is up, but well before 4.1 s.
    network().settings().loadDelay = 3;
    Open();
    Seconds(1.6);
    ASSERT_TRUE(PanelShown());
    engine::Button& x2 = Find<engine::Button>("ClaimX2Button");
    EXPECT_FALSE(x2.interactable);
    EXPECT_TRUE(Shown("AdNotReadyIndicator"));
    EXPECT_FALSE(X2EffectsRunning());

    Seconds(2.5);  // the video has loaded
    EXPECT_TRUE(x2.interactable);
    EXPECT_FALSE(Shown("AdNotReadyIndicator"));
    EXPECT_TRUE(X2EffectsRunning());

    // Another placement takes the loaded video.
    network().ShowRewardedVideo("DefaultRewardedVideo");
    Step(2);
    EXPECT_FALSE(x2.interactable);
    EXPECT_TRUE(Shown("AdNotReadyIndicator"));
    EXPECT_FALSE(X2EffectsRunning());
    network().CloseVideo();
    Step(2);
}

// How far apart two colours are in brightness (1 to 21): 3 or more reads as large text does.
float Contrast(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        auto channel = [](float v) {
            // Undoes the sRGB encoding, which is linear near black and a power curve above,
            // because brightness adds up only in linear light.
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    // Equal colours give 1 and black against white gives 1.05 / 0.05 = 21. Taking the larger over
    // the smaller makes the order of arguments irrelevant, and the 0.05 keeps black from dividing
    // by zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(DailyRewardWithAdsTest, TheX2LabelAndMarkReadAtEveryMomentOfTheGlow) {
    SetToday("2024-03-10");
    Open();
    Seconds(1.6);
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Find<engine::Button>("ClaimX2Button").interactable);
    Seconds(0.6);  // the panel has appeared
    ASSERT_TRUE(X2EffectsRunning());
    const auto& button = Find<engine::Image>("ClaimX2Button");
    const auto& label = Find<engine::Text>("ClaimX2Button/Label");
    const auto& rim = Find<engine::Image>("ClaimX2Button/IconRim");
    const auto& icon = Find<engine::Image>("ClaimX2Button/Icon");
    EXPECT_LT(rim.transform().GetSiblingIndex(), icon.transform().GetSiblingIndex());
    float brightest = 0;
    for (int frame = 0; frame < 150; ++frame) {  // past the peak of a glow of 2 s
        const engine::Color ground = button.color;
        // Green is the channel to watch: it is low in the purple and high in the yellow, so its
        // peak tells whether the glow got there.
        brightest = std::max(brightest, ground.g);
        // The white fill reads on the purple, the dark rim on the yellow.
        const float text =
            std::max(Contrast(label.color, ground),
                     label.outlineWidth > 0 ? Contrast(label.outlineColor, ground) : 0);
        // One of the two is enough: the icon may fade into the ground as long as its rim stands
        // out, and the other way round.
        const float mark = std::max(Contrast(icon.color, ground), Contrast(rim.color, ground));
        ASSERT_GE(text, 3) << "frame " << frame;
        ASSERT_GE(mark, 3) << "frame " << frame;
        Step();
    }
    EXPECT_GT(brightest, 0.9f);  // the glow reached its yellow
}

}  // namespace
}  // namespace screen_test
