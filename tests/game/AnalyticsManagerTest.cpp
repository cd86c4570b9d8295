/*
 * Checks that analytics events are recorded only while the player's consent allows it, what each
 * event carries and when events reach the file. Launch prepares a profile, stores the consent
 * answers, builds the services and runs the frames in which they start; a test then logs through
 * analytics() and reads the result back with Recorded or Names. Those helpers join the backend's
 * written and pending lists, so they see an event whether or not it was flushed. A start with
 * consent records game_started by itself, which is why a test's own first event sits at index 1.
 */
#include "game/services/AnalyticsManager.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdMediation.h"
#include "game/core/PlayerData.h"
#include "tests/game/ServicesFixture.h"

using engine::LogType;
using engine::Prefs;
using Tovrik::Core::PlayerData;

namespace {

class AnalyticsManagerTest : public testing_support::ServicesFixture {
protected:
    // A profile of 500 coins with two maps unlocked, and the services started with these answers.
    void Launch(bool adsYes, bool analyticsYes) {
        // The catalogue cases below depend on these values: 500 returns as player_coins and
        // coins_remaining, the two map names as total_maps_unlocked 2, and the vibration 0 as
        // vibration_enabled false. Change them together.
        Prefs::SetInt(PlayerData::PLAYER_COINS_KEY, 500);
        Prefs::SetString(PlayerData::UNLOCKED_MAPS_KEY, "Map02,Map03");
        Prefs::SetInt("PlayerVibrationEnabled", 0);
        engine::GameObject::Create("Player")->AddComponent<PlayerData>();
        StoreAnswers(adsYes, analyticsYes);
        // With ads off no ad manager exists, so the warning expected at the end of Launch belongs
        // to every launch, whatever the player answered about ads.
        MakeServices({.ads = false, .consent = true, .analytics = true});
        Frames(3);  // the services core completes its start
        Expect(LogType::Warning, "AdManager.Instance is null");
    }
    // The recorded events, written or not, as parsed lines.
    std::vector<nlohmann::ordered_json> Recorded() {
        std::vector<nlohmann::ordered_json> out;
        // Written lines go first because they were recorded before the pending ones, which keeps
        // the result in recording order. The ordered JSON type keeps keys in the order they were
        // inserted; the default type would sort them and hide a change of order.
        for (const auto* lines : {&analyticsBackend().written(), &analyticsBackend().pending()})
            for (const std::string& line : *lines) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& j : Recorded()) out.push_back(j["event"]);
        return out;
    }
};

TEST_F(AnalyticsManagerTest, WithConsentTheStartUpSendsGameStartedWithANewSession) {
    Launch(true, true);
    ASSERT_TRUE(analytics().IsInitialized());
    EXPECT_TRUE(Traced("[AnalyticsManager] Analytics initialized successfully!"));
    auto lines = Recorded();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "game_started");
    const auto& p = lines[0]["parameters"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    // Comparing the keys as a list checks their order and that no further key was added.
    EXPECT_EQ(keys, (std::vector<std::string>{"session_id", "platform", "version", "total_coins"}));
    // Copied into a string because lines is assigned again below, after which p refers to an
    // element that no longer exists.
    const std::string session = p["session_id"];
    // The whole text must match: 8 lower-case hex digits, three groups of 4 and one of 12, joined
    // by hyphens, 36 characters in all.
    EXPECT_TRUE(std::regex_match(session, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << session;
    EXPECT_EQ(p["platform"], "Linux");
    EXPECT_EQ(p["version"], engine::Application::version());
    EXPECT_EQ(p["total_coins"], 500);

    consent().ShowConsentDialogFromSettings();  // re-opened, analytics still allowed
    Frames(2);
    ClickOn("ConsentDialog/CloseButton");
    Frames(2);
    lines = Recorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "game_started");
    // Closing the re-opened dialog with analytics still allowed starts a new session, so its id
    // must differ from the first.
    EXPECT_NE(lines[1]["parameters"]["session_id"], session);
}

struct GateCase {
    const char* name;
    bool ads, analytics;
};

class AnalyticsGateTest : public AnalyticsManagerTest,
                          public ::testing::WithParamInterface<GateCase> {};

// The four combinations show that the ads answer has no influence: AdsOnly behaves like BothNo,
// and AnalyticsOnly like Both.
TEST_P(AnalyticsGateTest, WithoutTheAnalyticsAnswerNothingStartsOrIsRecorded) {
    Launch(GetParam().ads, GetParam().analytics);
    analytics().LogLevelStarted("Map01");
    analytics().LogEvent("daily_reward_x2_success");
    analytics().FlushEvents();
    EXPECT_EQ(analytics().IsInitialized(), GetParam().analytics);
    EXPECT_EQ(analyticsBackend().collecting(), GetParam().analytics);
    // One comparison serves both directions. Without consent nothing may be pending or written, so
    // the left side is true; with consent at least one event must exist, so it is false.
    EXPECT_EQ(Names().empty() && analyticsBackend().written().empty(), !GetParam().analytics);
    if (!GetParam().analytics) {
        EXPECT_TRUE(Traced("Analytics not initialized. Event 'daily_reward_x2_success' not sent."));
    }
}

// The case name becomes the suffix of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, AnalyticsGateTest,
                         ::testing::Values(GateCase{"BothNo", false, false},
                                           GateCase{"AdsOnly", true, false},
                                           GateCase{"AnalyticsOnly", false, true},
                                           GateCase{"Both", true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AnalyticsManagerTest, AnAnswerWithdrawnWhileTheCoreStartsOrInAReopenStopsCollection) {
    StoreAnswers(true, true);
    // Launch is not used here because it runs the frames that complete the start, and the answer
    // has to change before that happens.
    MakeServices({.ads = false, .consent = true, .analytics = true});
    Prefs::SetInt("ConsentDialog.Analytics", 0);  // before the core's start completes
    Frames(2);
    EXPECT_FALSE(analytics().IsInitialized());
    EXPECT_FALSE(analyticsBackend().collecting());

    Prefs::SetInt("ConsentDialog.Analytics", 1);
    consent().ShowConsentDialogFromSettings();
    Frames(2);
    ClickOn("ConsentDialog/CloseButton");
    Frames(2);
    ASSERT_TRUE(analytics().IsInitialized());
    // Getting game_started into the file first matters: whatever is still pending when consent is
    // withdrawn is discarded, and the final comparison would then find nothing.
    WaitReal(1);  // game_started is written
    consent().ShowConsentDialogFromSettings();
    Frames(2);
    // Recorded while consent still holds and left pending, so the withdrawal on the next line has
    // something to drop. Map02 below comes after it and must not be recorded at all.
    analytics().LogLevelStarted("Map01");
    AnswerDialog(true, false);
    EXPECT_FALSE(analyticsBackend().collecting());
    analytics().LogLevelStarted("Map02");
    WaitReal(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"game_started"})
        << "what was not written when the answer went is dropped as well";
    Expect(LogType::Warning, "AdManager.Instance is null");
}

TEST_F(AnalyticsManagerTest, RecordedEventsAreWrittenWithinASecondAndAtPauseOrQuit) {
    Launch(true, true);
    // Held as a reference, so each size below is the backend's current one. The count runs from 1
    // for game_started to 3 after two maps, 4 after the pause and 5 after the quit.
    const auto& written = analyticsBackend().written();
    WaitReal(1);
    ASSERT_EQ(written.size(), 1u) << "game_started";
    for (const char* map : {"Map01", "Map02"}) {
        analytics().LogLevelStarted(map);
        // A frame passes after each event, so the unchanged count shows that the end of a frame
        // does not trigger a write.
        Frames(1);
    }
    EXPECT_EQ(written.size(), 1u) << "written together, not a file write for each";
    WaitReal(1);
    EXPECT_EQ(written.size(), 3u);

    analytics().LogLevelStarted("Map03");
    rt.NotifyPause(false);
    EXPECT_EQ(written.size(), 3u) << "coming back writes nothing";
    rt.NotifyPause(true);
    EXPECT_EQ(written.size(), 4u);
    analytics().LogLevelStarted("Map04");
    rt.NotifyQuit();
    EXPECT_EQ(written.size(), 5u);
    EXPECT_TRUE(analyticsBackend().pending().empty());
}

struct CatalogueCase {
    const char* name;
    std::function<void(AnalyticsManager&)> send;
    const char* event;
    const char* parameters;  // in order, as written to the file
};

class AnalyticsCatalogueTest : public AnalyticsManagerTest,
                               public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(AnalyticsCatalogueTest, EachEventCarriesItsParametersInOrderWithTheirTypes) {
    Launch(true, true);
    GetParam().send(analytics());
    auto lines = Recorded();
    // One line for game_started from Launch and one for the event under test; a call that sent two
    // events would fail here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], GetParam().event);
    // The dumped text is compared, not the parsed values, so order and types count as well: 12.0
    // differs from 12, and true from "true".
    EXPECT_EQ(lines[1]["parameters"].dump(), GetParam().parameters);
    EXPECT_TRUE(Traced(std::string("[AnalyticsManager] Event sent: ") + GetParam().event));
}

// LevelWon and LevelLost use the same call; the win flag selects both the event name and the
// result text, and the omitted last argument gives 0 coins. MapUnlocked reports 500 coins
// remaining although 300 were spent, because logging does not touch the balance.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, AnalyticsCatalogueTest,
    ::testing::Values(
        CatalogueCase{"AdWatched", [](auto& a) { a.LogAdWatched("rewarded", "DailyReward_X2", true, 100); },
                      "ad_watched",
                      R"({"ad_type":"rewarded","placement":"DailyReward_X2","completed":true,"reward_coins":100})"},
        CatalogueCase{"SettingsOpened", [](auto& a) { a.LogSettingsOpened(); }, "settings_opened",
                      R"({"collision_sfx_enabled":true,"sfx_enabled":true,"vibration_enabled":false})"},
        CatalogueCase{"MapUnlocked", [](auto& a) { a.LogMapUnlocked("Map04", 300, true); }, "map_unlocked",
                      R"({"map_name":"Map04","coins_spent":300,"used_ad":true,"coins_remaining":500,"total_maps_unlocked":2})"},
        CatalogueCase{"LevelStarted", [](auto& a) { a.LogLevelStarted("Map01"); }, "level_started",
                      R"({"map_name":"Map01","attempt_number":1,"player_coins":500})"},
        CatalogueCase{"LevelWon", [](auto& a) { a.LogLevelCompleted("Map01", 12.0f, true, 40); },
                      "level_completed",
                      R"({"map_name":"Map01","completion_time":12.0,"is_win":true,"coins_earned":40,"result":"win"})"},
        CatalogueCase{"LevelLost", [](auto& a) { a.LogLevelCompleted("Map01", 3.5f, false); }, "level_failed",
                      R"({"map_name":"Map01","completion_time":3.5,"is_win":false,"coins_earned":0,"result":"lose"})"},
        CatalogueCase{"DailyClaim",
                      [](auto& a) {
                          a.LogEvent("daily_reward_claimed",
                                     {{"streak_day", 3}, {"reward_amount", 150}, {"is_doubled", false}});
                      },
                      "daily_reward_claimed", R"({"streak_day":3,"reward_amount":150,"is_doubled":false})"},
        CatalogueCase{"NoParameters", [](auto& a) { a.LogEvent("daily_reward_x2_success"); },
                      "daily_reward_x2_success", "{}"},
        CatalogueCase{"SixTypes",
                      [](auto& a) {
                          // The long value is 2 to the power 40, which does not fit in 32 bits, so
                          // a narrowing conversion would show. 0.5 and 0.25 are exact in binary,
                          // so float and double print without stray digits.
                          a.LogEvent("typed", {{"s", "t"}, {"i", std::int32_t{-2}}, {"l", std::int64_t{1} << 40},
                                               {"f", 0.5f}, {"d", 0.25}, {"b", true}});
                      },
                      "typed", R"({"s":"t","i":-2,"l":1099511627776,"f":0.5,"d":0.25,"b":true})"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AnalyticsManagerTest, AnUnsupportedTypeIsSentAsTextAfterAWarning) {
    Launch(true, true);
    enum class Mode : short { Fast = 7 };
    // Neither a 16-bit integer nor an enum is among the six types above. Their numbers still
    // arrive, but as the quoted texts "12" and "7".
    analytics().LogEvent("odd", {{"small", std::int16_t{12}}, {"mode", Mode::Fast}});
    EXPECT_TRUE(Expect(LogType::Warning,
                       "[AnalyticsManager] Unsupported parameter type short int for key small in "
                       "event odd. Value will be converted to string."));
    EXPECT_TRUE(Expect(LogType::Warning, "for key mode in event odd"));
    EXPECT_EQ(Recorded().back()["parameters"].dump(), R"({"small":"12","mode":"7"})");
}

TEST_F(AnalyticsManagerTest, AMissingValueFailsOnlyItsOwnEvent) {
    Launch(true, true);
    // The missing second value discards the whole event, including the valid streak_day before it.
    // The next event must go out normally.
    analytics().LogEvent("broken", {{"streak_day", 2}, {"reward_amount", std::nullopt}});
    EXPECT_TRUE(Expect(LogType::Error,
                       "[AnalyticsManager] Failed to send event broken: the parameter "
                       "'reward_amount' has no value"));
    analytics().LogEvent("daily_reward_x2_success");
    EXPECT_EQ(Names(), (std::vector<std::string>{"game_started", "daily_reward_x2_success"}));
    analytics().FlushEvents();
    EXPECT_TRUE(Traced("[AnalyticsManager] Events flushed."));
    EXPECT_EQ(analyticsBackend().written().size(), 2u);
}

TEST_F(AnalyticsManagerTest, AFailedCoreStartOrNoConsentManagerKeepsEventsDropped) {
    // Has to be set before Launch, whose frames carry out the initialization that is meant to
    // fail.
    analyticsBackend().FailNextInitialize("no project configured");
    Launch(true, true);
    EXPECT_TRUE(Expect(LogType::Error,
                       "[AnalyticsManager] Failed to initialize Analytics: no project configured"));
    EXPECT_FALSE(analytics().IsInitialized());
    // Both managers are destroyed at once, so neither is left over when the second set of services
    // is made without a consent manager.
    engine::DestroyImmediate(&consent().gameObject());
    engine::DestroyImmediate(&analytics().gameObject());
    MakeServices({.ads = false, .consent = false, .analytics = true});
    EXPECT_TRUE(Expect(LogType::Error, "[AnalyticsManager] ConsentManager.Instance is null!"));
    analytics().LogLevelStarted("Map01");
    EXPECT_TRUE(Names().empty());
}

}  // namespace
