/*
 * Exercises the simulated ad network through the static AdMediation calls and checks which
 * callbacks it raises and in what order. The fixture appends a short text to events for each
 * callback, so a test compares whole sequences. Tests shape the network through
 * network().settings() and let its delays pass with WaitReal or Frames. StartAndLoad brings it to
 * a loaded video and empties the list, so later checks see only what the test itself caused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/ServicesTestSupport.h"
#include "tests/engine/TempFolder.h"

using namespace engine;
using engine::ads::AdMediation;
using engine::ads::AdUnit;

namespace {

// Records every callback of the network in order.
class AdNetworkTest : public test::ServicesTest {
protected:
    AdNetworkTest() {
        // The returned lambda accepts any arguments, so one helper fits signals with different
        // parameters; the text is copied into it because note's own argument is gone by the time a
        // callback runs.
        auto note = [this](std::string what) { return [this, what](auto&&...) { events.push_back(what); }; };
        AdMediation::OnInitializationCompleted().Connect(note("started"));
        AdMediation::RewardedVideoOnAdOpenedEvent().Connect(note("opened"));
        AdMediation::RewardedVideoOnAdClosedEvent().Connect(note("closed"));
        AdMediation::RewardedVideoOnAdAvailableEvent().Connect(note("available"));
        AdMediation::RewardedVideoOnAdUnavailableEvent().Connect(note("unavailable"));
        AdMediation::RewardedVideoOnAdShowFailedEvent().Connect(
            [this](const ads::AdError& e, const ads::AdInfo&) {
                // The code is part of the text, so tests can tell one refusal from another, as in
                // "failed 508" and "failed 524".
                events.push_back("failed " + std::to_string(e.code));
            });
        AdMediation::RewardedVideoOnAdRewardedEvent().Connect(
            [this](const ads::Placement& p, const ads::AdInfo&) {
                events.push_back("rewarded " + p.placementName + " " + p.rewardName + " " +
                                 std::to_string(p.rewardAmount));
            });
        AdMediation::RewardedVideoOnAdClickedEvent().Connect(note("clicked"));
    }

    // Started, with a video loaded.
    void StartAndLoad() {
        AdMediation::Init("key", {AdUnit::RewardedVideo});
        // Waiting 0.05 s beyond the configured delay leaves room for the frame in which the start
        // completes.
        WaitReal(network().settings().startDelay + 0.05);
        AdMediation::LoadRewardedVideo();
        WaitReal(network().settings().loadDelay + 0.05);
        ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
        events.clear();
    }

    std::vector<std::string> events;
};

// Nothing may arrive by 0.45 s and the start must have arrived by 0.55 s, which brackets the
// default delay. Consent, metadata and pause are set before Init and read back at the end to show
// that starting does not reset them.
TEST_F(AdNetworkTest, StartsOnceAfterItsDelayAndConsentSetBeforeIsKept) {
    AdMediation::SetConsent(false);
    AdMediation::SetMetaData("do_not_sell", "true");
    AdMediation::OnApplicationPause(true);
    AdMediation::Init("key", {AdUnit::RewardedVideo});
    EXPECT_TRUE(events.empty()) << "the start completes in a later frame";
    WaitReal(0.45);
    EXPECT_TRUE(events.empty());
    WaitReal(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    // A second Init only warns; a full second later the list still holds the single "started".
    AdMediation::Init("key", {AdUnit::RewardedVideo});
    WaitReal(1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(Expect(LogType::Warning, "already started"));
    EXPECT_EQ(AdMediation::Consent(), false);
    EXPECT_EQ(AdMediation::MetaData("do_not_sell"), "true");
    // Metadata that was never set reads as absent rather than as an empty text.
    EXPECT_EQ(AdMediation::MetaData("is_child_directed"), std::nullopt);
    EXPECT_TRUE(network().paused());
}

// Covers two ways to stay unstarted: the neverStart setting, and an empty key, which also logs an
// error.
TEST_F(AdNetworkTest, NeverStartAndNoKeyNeverComplete) {
    network().settings().neverStart = true;
    AdMediation::Init("key", {AdUnit::RewardedVideo});
    WaitReal(3);
    EXPECT_FALSE(network().started());
    network().settings().neverStart = false;
    AdMediation::Init("", {AdUnit::RewardedVideo});
    EXPECT_TRUE(Expect(LogType::Error, "without an application key"));
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, LoadsAfterItsDelayOrFailsAsSet) {
    AdMediation::LoadRewardedVideo();  // before the start: nothing
    AdMediation::Init("key", {AdUnit::RewardedVideo});
    WaitReal(0.6);
    // Drops "started", so the list holds load results only.
    events.clear();
    network().settings().loadDelay = 2;
    network().settings().loadFails = true;
    AdMediation::LoadRewardedVideo();
    WaitReal(2.1);
    EXPECT_EQ(events, std::vector<std::string>{"unavailable"});
    network().settings().loadFails = false;
    AdMediation::LoadRewardedVideo();
    // The load takes 2 s: at 1.9 s there is no video yet, and 0.2 s later, at 2.1 s, there is one.
    WaitReal(1.9);
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    WaitReal(0.2);
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "available"}));
}

struct ShowCase {
    const char* outcome;  // scripted, or "" for a video watched to its end
    std::vector<std::string> events;
};

class AdNetworkShowTest : public AdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

// The video lasts 1 s and the wait 1.2 s, so even a video watched to its end has closed before the
// checks.
TEST_P(AdNetworkShowTest, EachOutcomeRaisesItsCallbacksInOrderAndEndsUnavailable) {
    StartAndLoad();
    network().settings().videoLength = 1;
    // The reward is looked up by placement name, which is why the expected text reads "rewarded
    // Daily Gems 7".
    network().settings().rewards["Daily"] = {"Gems", 7};
    // Tests the first character: with no scripted outcome the queue stays empty and the video
    // plays through.
    if (*GetParam().outcome)
        network().settings().outcomes.push_back(*ads::AdNetworkSettings::ParseOutcome(GetParam().outcome));
    AdMediation::ShowRewardedVideo("Daily");
    // An accepted show uses up the video at once, before it has opened or ended.
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    WaitReal(1.2);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(network().showing());
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
}

// "unavailable" comes first in every case, and a reward always precedes "closed". A scripted
// failure raises neither "opened" nor "closed", yet the video is spent.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdNetworkShowTest,
    ::testing::Values(ShowCase{"reward", {"unavailable", "opened", "rewarded Daily Gems 7", "closed"}},
                      ShowCase{"skip", {"unavailable", "opened", "closed"}},
                      ShowCase{"fail", {"unavailable", "failed 520"}},
                      ShowCase{"", {"unavailable", "opened", "rewarded Daily Gems 7", "closed"}}));

// Three refusals with their own codes: 508 before the start, 524 for a capped placement and 509
// when no video is loaded.
TEST_F(AdNetworkTest, ShowFailsWithoutAVideoBeforeTheStartAndForACappedPlacement) {
    AdMediation::ShowRewardedVideo("Any");
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed 508"});
    StartAndLoad();
    network().settings().cappedPlacements.insert("Capped");
    EXPECT_TRUE(AdMediation::IsRewardedVideoPlacementCapped("Capped"));
    EXPECT_FALSE(AdMediation::IsRewardedVideoPlacementCapped("Other"));
    AdMediation::ShowRewardedVideo("Capped");
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed 524"});
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable()) << "a refused show keeps the video";
    // A scripted skip spends the loaded video within a few frames, so the next show has nothing to
    // play.
    network().settings().outcomes.push_back(ads::ShowOutcome::Skip);
    AdMediation::ShowRewardedVideo("Other");
    Frames(3);
    events.clear();
    AdMediation::ShowRewardedVideo("Other");
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed 509"});
}

// With the time scale at 0 the countdown still moves, so the overlay does not depend on scaled
// game time.
TEST_F(AdNetworkTest, TheOverlayCountsDownInRealTimeAndItsCloseButtonEndsWithoutReward) {
    StartAndLoad();
    Button* beneath = CreateButton("Beneath", &CreateCanvas("Game", 5)->transform(), "");
    // Anchors from 0 to 1 with zero offsets stretch the button over its whole canvas, so a click
    // that got through the overlay would be counted.
    beneath->rectTransform().SetAnchors({0, 0}, {1, 1});
    beneath->rectTransform().SetOffsetMin({0, 0});
    beneath->rectTransform().SetOffsetMax({0, 0});
    int pressedBeneath = 0;
    beneath->onClick.AddListener([&] { ++pressedBeneath; });
    Time::SetTimeScale(0);
    AdMediation::ShowRewardedVideo("P");
    Frames(1);
    WaitReal(2);
    EXPECT_EQ(Run("expect-text AdOverlay/Countdown \"Reward in 3 s\"\n"), 0);
    Click({100, 1800});  // the backdrop takes it
    // Pressing the video raises "clicked" and leaves the overlay open, so the close button can
    // still be pressed.
    ClickOn("AdOverlay/Video");
    ClickOn("AdOverlay/CloseButton");
    Frames(1);
    // Restores the global time scale before the checks.
    Time::SetTimeScale(1);
    EXPECT_EQ(pressedBeneath, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "opened", "clicked", "closed"}));
    EXPECT_EQ(FindObjectByPath("AdOverlay"), nullptr);
}

TEST_F(AdNetworkTest, SettingsFileSetsEveryBehaviourAndABrokenOneKeepsTheDefaults) {
    TempFolder folder;
    {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Load reads it.
        std::ofstream(folder / "ad-network.json") << R"({
            "startDelay": 0.1, "neverStart": true, "loadDelay": 3, "loadFails": true,
            "videoLength": 9, "cappedPlacements": ["A"], "defaultReward": {"name": "Gold"},
            "rewards": {"B": {"amount": 5}}, "outcomes": ["skip", "fail"], "adAppKey": "k-1"})";
    }
    auto s = ads::AdNetworkSettings::Load(folder / "ad-network.json");
    EXPECT_EQ(s.startDelay, 0.1);
    EXPECT_TRUE(s.neverStart);
    EXPECT_EQ(s.loadDelay, 3);
    EXPECT_TRUE(s.loadFails);
    EXPECT_EQ(s.videoLength, 9);
    EXPECT_EQ(s.cappedPlacements, std::set<std::string>{"A"});
    // Rewards fall back field by field: "B" sets only the amount 5 and takes the name "Gold" from
    // defaultReward. "C" is not listed and defaultReward has no amount, so the built-in 100
    // applies.
    EXPECT_EQ(s.RewardFor("B").name, "Gold");
    EXPECT_EQ(s.RewardFor("B").amount, 5);
    EXPECT_EQ(s.RewardFor("C").amount, 100);
    EXPECT_EQ(s.outcomes, (std::deque<ads::ShowOutcome>{ads::ShowOutcome::Skip, ads::ShowOutcome::Fail}));
    EXPECT_EQ(s.appKey, "k-1");

    { std::ofstream(folder / "ad-network.json") << R"({"adAppKey": secret-text})"; }
    // The unquoted value makes the JSON invalid, and Load returns plain defaults rather than
    // anything from the earlier file: a load delay of 1.0 and no key.
    s = ads::AdNetworkSettings::Load(folder / "ad-network.json");
    EXPECT_EQ(s.loadDelay, 1.0);
    EXPECT_FALSE(s.appKey);
    ASSERT_FALSE(log.Of(LogType::Error).empty());
    // The file can hold an application key, so the error must not repeat its content.
    EXPECT_EQ(log.Of(LogType::Error).back().find("secret"), std::string::npos)
        << "the file's text is not quoted";
    EXPECT_TRUE(Expect(LogType::Error, "are not valid JSON"));
    EXPECT_FALSE(ads::AdNetworkSettings::Load(folder / "missing.json").appKey);
}

TEST_F(AdNetworkTest, TheAppKeyComesFromTheEnvironmentThenTheSettingsThenTheShippedDefault) {
    // Clears the variable first, so a value set on the machine running the test cannot change the
    // result.
    ScopedEnv none("TOVRIK_AD_APP_KEY", nullptr);
    EXPECT_EQ(AdMediation::AppKeySetting("shipped"), "shipped");
    network().settings().appKey = "from-file";
    EXPECT_EQ(AdMediation::AppKeySetting("shipped"), "from-file");
    // All three sources are present now, and the environment wins over the file and the shipped
    // value.
    ScopedEnv set("TOVRIK_AD_APP_KEY", "from-env");
    EXPECT_EQ(AdMediation::AppKeySetting("shipped"), "from-env");
}

TEST_F(AdNetworkTest, TheAdsCommandChangesTheNetworkAndRejectsWhatItDoesNotKnow) {
    EXPECT_EQ(Run("ads next reward\nads next fail\nads load-delay 0.25\nads load fail\n"
                  "ads cap Daily\nads never-start\nads length 2.5\n"),
              0);
    // A reference to the live settings, so the later "ads load ok" shows through it without
    // fetching them again.
    const auto& s = network().settings();
    EXPECT_EQ(s.outcomes, (std::deque<ads::ShowOutcome>{ads::ShowOutcome::Reward, ads::ShowOutcome::Fail}));
    EXPECT_EQ(s.loadDelay, 0.25);
    EXPECT_TRUE(s.loadFails);
    EXPECT_TRUE(s.cappedPlacements.count("Daily"));
    EXPECT_TRUE(s.neverStart);
    EXPECT_EQ(s.videoLength, 2.5);
    EXPECT_EQ(Run("ads load ok\n"), 0);
    EXPECT_FALSE(s.loadFails);
    // In order: an unknown outcome, a negative length, a delay that is no number, a missing
    // placement and an unknown subcommand. Each must return 1.
    for (const char* bad : {"ads next maybe", "ads length -1", "ads load-delay soon", "ads cap", "ads fly"}) {
        // Cleared each round, so the usage error found belongs to this command and not to the one
        // before.
        log.Clear();
        EXPECT_EQ(Run(std::string(bad) + "\n"), 1) << bad;
        EXPECT_TRUE(Expect(LogType::Error, "usage: ads")) << bad;
    }
}

}  // namespace
