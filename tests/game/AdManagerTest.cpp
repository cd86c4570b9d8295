/*
 * Runs the ad manager against a simulated ad network and checks when the SDK starts, how long a
 * readiness answer is kept, and that a show's callback runs at most once. Tests either store
 * consent answers first or answer the dialog, create the services, then wait out the network's
 * start and load delays. Shows collect their callback answers in a vector, so a missing or
 * repeated call is as visible as a wrong one. Log lines and recorded analytics events confirm the
 * path taken.
 */
#include "game/services/AdManager.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "game/services/AdPlacementNames.h"
#include "tests/game/ServicesFixture.h"

using engine::LogType;
using engine::ads::AdMediation;
using engine::ads::ShowOutcome;

namespace {

class AdManagerTest : public testing_support::ServicesFixture {
protected:
    AdManagerTest() {
        // The state is sampled inside the event handler, because checking after the start could
        // not tell whether the callbacks and the first load came before the event or after it.
        AdManager::OnSDKInitializedEvent.Connect([this] {
            ++initialised;
            readyWhenInitialised = AdMediation::RewardedVideoOnAdClosedEvent().Count() > 0 &&
                                   Traced("AdManager: Yêu cầu load Rewarded Video Ad.");
        });
    }
    // An answered profile, the services and a started SDK, with its first video loaded or not.
    void Started(bool loaded = true) {
        // Answers are stored before the services are made, so consent is already complete and no
        // dialog holds up the start.
        StoreAnswers(true, true);
        MakeServices();
        StartSdk();
        // Without this wait the SDK is started but its first video is still loading, which is how
        // the "not ready" case is set up.
        if (loaded) WaitReal(network().settings().loadDelay);
        Expect(LogType::Warning, "Chế độ Test đang BẬT.");
    }
    void StartSdk() {
        // The extra 0.1 s takes the wait clearly past the simulated start delay.
        WaitReal(network().settings().startDelay + 0.1);
        ASSERT_TRUE(ads().IsSDKInitialized());
    }
    // The parameters of each "ad_watched" event recorded.
    std::vector<std::string> AdWatchedEvents() {
        std::vector<std::string> out;
        for (const std::string& line : analyticsBackend().pending()) {
            // The ordered variant keeps the keys as they were written, so dump() can be compared
            // with a literal string; the default json type would sort them.
            const auto event = nlohmann::ordered_json::parse(line);
            if (event["event"] == "ad_watched") out.push_back(event["parameters"].dump());
        }
        return out;
    }
    // A show whose close callback records its answers.
    void Show(std::optional<std::string> placement, std::vector<bool>& answers,
              const engine::Object* owner = nullptr) {
        // The callback holds a reference to the caller's vector, which must outlive any call still
        // to come. Leaving out the placement makes the manager use 'DefaultRewardedVideo'.
        ads().ShowRewardedVideo(
            std::move(placement), [&answers](bool rewarded) { answers.push_back(rewarded); }, owner);
    }
    int initialised = 0;
    bool readyWhenInitialised = false;
};

TEST_F(AdManagerTest, TheSdkStartsOnlyOnceConsentIsCompleteAndRaisesItsEventOnce) {
    // No answers are stored, so the consent dialog is up and the start has to wait for it.
    MakeServices();
    WaitReal(1);
    EXPECT_TRUE(Traced("AdManager: Waiting for consent process to complete..."));
    EXPECT_FALSE(network().started()) << "no start while the dialog is up";
    std::vector<bool> answers;
    // The refusal arrives inside the call itself, so a caller is not left waiting for an SDK that
    // has not started.
    Show(AdPlacementNames::DAILY_REWARD_X2_PLACEMENT, answers);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a show before the start fails at once";
    EXPECT_TRUE(Expect(LogType::Warning, "SDK chưa khởi tạo. Không thể hiển thị Rewarded Video."));
    EXPECT_FALSE(ads().IsRewardedVideoReady());
    EXPECT_TRUE(Expect(LogType::Warning, "SDK chưa khởi tạo, không thể kiểm tra Rewarded Video."));

    AnswerDialog(true, true);
    EXPECT_TRUE(Traced("AdManager: Consent process completed. Ads consent: True"));
    EXPECT_TRUE(Expect(LogType::Warning, "AdManager: Chế độ Test đang BẬT."));
    EXPECT_TRUE(network().adaptersDebug());
    StartSdk();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(readyWhenInitialised) << "raised after the callbacks and the first load";
    EXPECT_TRUE(Traced("AdManager: Yêu cầu load Rewarded Video Ad."));
    // Three more seconds give a repeated initialisation time to show up.
    WaitReal(3);
    EXPECT_EQ(initialised, 1);
}

TEST_F(AdManagerTest, WithAnswersStoredTheSdkStartsFromTheStartStep) {
    StoreAnswers(false, true);
    MakeServices();
    // Read before StartSdk waits for the SDK, so the refusal must have been handed over ahead of
    // it. The "do_not_sell" flag is its inverse: consent false gives "true".
    EXPECT_EQ(AdMediation::Consent(), false) << "set before the start";
    StartSdk();
    EXPECT_EQ(AdMediation::MetaData("do_not_sell"), "true");
    Expect(LogType::Warning, "Chế độ Test đang BẬT.");
}

TEST_F(AdManagerTest, WithoutAConsentManagerTheSdkStillGetsRefusedConsentFirst) {
    // With nobody to ask, consent counts as refused: the same values as a stored refusal, and the
    // SDK still starts.
    MakeServices({.ads = true, .consent = false, .analytics = false});
    EXPECT_TRUE(Expect(LogType::Warning, "Không tìm thấy ConsentManager"));
    EXPECT_EQ(AdMediation::Consent(), false);
    EXPECT_EQ(AdMediation::MetaData("do_not_sell"), "true");
    StartSdk();
    Expect(LogType::Warning, "Chế độ Test đang BẬT.");
}

TEST_F(AdManagerTest, AnInvalidKeyNeverStartsTheSdk) {
    for (const char* key : {"", "YOUR_APP_KEY", "UNSUPPORTED_PLATFORM"}) {
        // Clearing the log keeps an error from the previous key from satisfying the checks for
        // this one.
        log.Clear();
        // The key is set while the template is built, so the instance has it from the start. The
        // first error is expected right after Instantiate, the second only after a frame.
        const engine::Template made("AdManager", [&](engine::GameObject& root) {
            root.AddComponent<AdManager>()->androidAppKey = key;
        });
        engine::GameObject* go = engine::Instantiate(made);
        EXPECT_TRUE(Expect(LogType::Error, "App Key chưa được thiết lập")) << key;
        Frame();
        EXPECT_TRUE(Expect(LogType::Error, "Không thể khởi tạo SDK - App Key không hợp lệ.")) << key;
        WaitReal(1);
        EXPECT_FALSE(network().started()) << key;
        // Each pass removes its manager, so the next key is tried with a new one.
        engine::DestroyImmediate(go);
    }
}

TEST_F(AdManagerTest, AReadinessAnswerIsReusedForTwoSecondsWhateverThePlacement) {
    Started();
    network().settings().cappedPlacements = {"Capped"};
    EXPECT_TRUE(ads().IsRewardedVideoReady("Open")) << "the first query reaches the SDK";
    // This answer starts the two-second window. One second later it still serves another
    // placement; at 2.1 s it has expired and the cap is noticed.
    WaitReal(1);
    EXPECT_TRUE(ads().IsRewardedVideoReady("Capped")) << "the cached answer, capped or not";
    WaitReal(1.1);
    EXPECT_FALSE(ads().IsRewardedVideoReady("Capped"));
    EXPECT_TRUE(Traced("AdManager: Rewarded Video placement 'Capped' IS CAPPED."));
    EXPECT_FALSE(ads().IsRewardedVideoReady("Open")) << "a capped answer is cached too";
    EXPECT_FALSE(ads().IsRewardedVideoReady(""));
    // Waiting past the window again forces a new query; otherwise the capped "no" would still be
    // returned.
    WaitReal(2.1);
    network().settings().cappedPlacements = {""};
    EXPECT_TRUE(ads().IsRewardedVideoReady("")) << "an empty placement is not tested for capping";
}

TEST_F(AdManagerTest, AVideoThatBecomesReadyIsSeenAtOnce) {
    Started();
    // Connected after the first video has loaded, so only the changes caused by the show below are
    // recorded.
    std::vector<bool> availability;
    AdManager::OnRewardedAdAvailabilityChanged.Connect(
        [&](bool available) { availability.push_back(available); });
    // A skipped video closes without a reward, so the callback gets false.
    network().settings().outcomes.push_back(ShowOutcome::Skip);
    std::vector<bool> answers;
    Show(std::nullopt, answers);
    Frames(3);
    // This query caches a "no". The later one must return true because loading a video discards
    // that answer, without waiting for it to expire.
    EXPECT_FALSE(ads().IsRewardedVideoReady()) << "unavailable after a show";
    WaitReal(network().settings().loadDelay + 0.1);
    EXPECT_TRUE(ads().IsRewardedVideoReady()) << "the cached no is dropped when a video loads";
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// One way a show can end, with the callback answer and analytics event it must lead to.
struct ShowCase {
    const char* name;
    std::optional<ShowOutcome> outcome;  // none: the video is not ready
    bool answer;
    const char* adWatched;  // the event's parameters, or none
};

// Adds a ShowCase parameter to the fixture, so its helpers serve every case.
class AdShowTest : public AdManagerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowTest, EachEndOfAVideoCallsBackOnceAndLoadsAgain) {
    const ShowCase& c = GetParam();
    Started(c.outcome.has_value());
    if (c.outcome) network().settings().outcomes.push_back(*c.outcome);
    // Set before the show so that the amount can be followed into the event's "reward_coins".
    network().settings().defaultReward.amount = 75;
    std::vector<bool> answers;
    Show(std::nullopt, answers);
    // A video that is not ready is answered inside Show; the other cases answer only as time
    // passes below.
    if (!c.outcome) {
        EXPECT_EQ(answers, std::vector<bool>{false}) << "at once";
    }
    WaitReal(0.2);
    // Comparing the whole vector also catches a second call, including one that follows the
    // immediate answer of the not-ready case.
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_TRUE(Traced("placement 'DefaultRewardedVideo'"));
    EXPECT_EQ(AdWatchedEvents(),
              c.adWatched ? std::vector<std::string>{c.adWatched} : std::vector<std::string>{});
    // An empty optional equals no outcome, so the not-ready case skips this check.
    if (c.outcome == ShowOutcome::Fail) {
        EXPECT_TRUE(Expect(LogType::Error, "RewardedVideoOnAdShowFailedEvent. Error Code: 520"));
    }
    if (!c.outcome) {
        EXPECT_TRUE(Expect(LogType::Warning,
                           "Rewarded Video Ad cho placement 'DefaultRewardedVideo' CHƯA SẴN SÀNG. "
                           "Callback sẽ được gọi ngay với false."));
    }
    // However the show ended, a video must be available once the load delay has passed, or the
    // next show would find none.
    WaitReal(network().settings().loadDelay);
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable()) << "a new load follows";
}

// The last argument turns each case's name into the test name suffix, which must be unique and
// free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ends, AdShowTest,
    ::testing::Values(ShowCase{"Reward", ShowOutcome::Reward, true,
                               R"({"ad_type":"rewarded","placement":"DefaultRewardedVideo",)"
                               R"("completed":true,"reward_coins":75})"},
                      ShowCase{"ClosedEarly", ShowOutcome::Skip, false, nullptr},
                      ShowCase{"ShowFailed", ShowOutcome::Fail, false, nullptr},
                      ShowCase{"NotReady", std::nullopt, false, nullptr}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdManagerTest, AReplacedCallbackIsToldFalseOnce) {
    Started();
    // A one-second video leaves time for a second request while the first is still playing.
    network().settings().videoLength = 1;
    std::vector<bool> first, second;
    Show("A", first);
    Frames(2);
    ASSERT_TRUE(network().showing());
    // Two answers come from this one call: A is told false because its callback is replaced, and B
    // because nothing is ready.
    Show("B", second);  // no second video is ready while one plays
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
    // The first video ends during this wait; its end must not reach either callback again.
    WaitReal(1.2);
    EXPECT_EQ(first, std::vector<bool>{false}) << "called once";
    EXPECT_EQ(second, std::vector<bool>{false});
    Expect(LogType::Warning, "CHƯA SẴN SÀNG");
}

TEST_F(AdManagerTest, ACallbackWhoseOwnerIsGoneIsNotCalled) {
    Started();
    // A rewarded end would normally answer true, so an empty vector shows that the callback was
    // dropped, not merely told false.
    network().settings().outcomes.push_back(ShowOutcome::Reward);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    std::vector<bool> answers;
    Show("P", answers, screen);
    // The owner goes after the show is requested but before its end is reported, as when a player
    // leaves the screen.
    engine::DestroyImmediate(screen);
    WaitReal(0.2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdManagerTest, BannersAndInterstitialsShowNothingAndLetTheCallerGoOn) {
    Started();
    int closed = 0;
    ads().ShowInterstitial("Any", [&] { ++closed; });
    // The close callback runs before ShowInterstitial returns, so a caller that continues from it
    // is not held up.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads().IsInterstitialAdReady());
    ads().LoadAndShowBanner();
    // The frame gives an overlay the chance to appear before its absence is checked.
    Frame();
    EXPECT_EQ(engine::FindObjectByPath("AdOverlay"), nullptr);
}

}  // namespace
