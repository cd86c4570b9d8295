/*
 * Drives event recording from start-up of the services core to the lines on disk. The fixture's
 * tests read the backend's pending lines in memory, while the file tests build a runtime on a
 * temporary folder and read back what it wrote. The calls depend on order: initialise, let a frame
 * pass, start data collection, then record. A recorded event waits as one JSON line until a flush
 * or the end of the runtime appends it to the file. Service calls answer with an error text, and
 * an empty one means success.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/services/Analytics.h"
#include "tests/engine/ServicesTestSupport.h"
#include "tests/engine/TempFolder.h"

using namespace engine;
using namespace engine::analytics;

namespace {

class AnalyticsBackendTest : public test::ServicesTest {
protected:
    // The core initialised and collecting.
    void Collect() {
        // The request is only answered in a later frame. Without the frame below, the core would
        // still be initialising and starting collection would be refused.
        ServicesCore::InitializeAsync({});
        Frames(1);
        ASSERT_EQ(AnalyticsService::StartDataCollection(), "");
    }
};

TEST_F(AnalyticsBackendTest, TheCoreStartsInTheNextFrameOrFailsWithItsMessage) {
    std::vector<std::string> results;
    auto note = [&](const std::string& error) { results.push_back(error.empty() ? "ok" : error); };
    // Arms one failure only: the first request below uses it up, so the same call made again
    // succeeds.
    analyticsBackend().FailNextInitialize("no project configured");
    ServicesCore::InitializeAsync(note);
    EXPECT_EQ(ServicesCore::State(), CoreState::Initializing);
    EXPECT_TRUE(results.empty()) << "the continuation runs in a later frame";
    Frames(1);
    EXPECT_EQ(results, std::vector<std::string>{"no project configured"});
    EXPECT_EQ(ServicesCore::State(), CoreState::Uninitialized);
    EXPECT_EQ(AnalyticsService::StartDataCollection(), "the services core is not initialised");
    ServicesCore::InitializeAsync(note);
    Frames(1);
    EXPECT_EQ(ServicesCore::State(), CoreState::Initialized);
    ServicesCore::InitializeAsync(note);  // again: still answered
    Frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"no project configured", "ok", "ok"}));
}

TEST_F(AnalyticsBackendTest, RecordsTypedParametersInOrderOnlyWhileCollecting) {
    Event event("level_completed");
    event.Set("map_name", std::string("Map01"));
    // 12.5 and, further down, 0.25 are exact in binary, so they print without rounding digits even
    // after passing through a float. The shifted value, 1099511627776, does not fit in 32 bits and
    // would show a narrowing.
    event.Set("completion_time", 12.5f);
    event.Set("coins", std::int32_t{3});
    event.Set("big", std::int64_t{1} << 40);
    event.Set("ratio", 0.25);
    event.Set("is_win", true);
    EXPECT_EQ(AnalyticsService::RecordEvent(event), "data collection is not started");
    Collect();
    ASSERT_EQ(AnalyticsService::RecordEvent(event), "");
    ASSERT_EQ(analyticsBackend().pending().size(), 1u);
    // The ordered variant keeps keys as they stand in the line. The plain json type sorts them,
    // which would hide a change in the order of the parameters.
    auto line = nlohmann::ordered_json::parse(analyticsBackend().pending()[0]);
    EXPECT_EQ(line["event"], "level_completed");
    EXPECT_EQ(line["time"].get<std::string>().size(), 24u);  // yyyy-MM-ddTHH:mm:ss.fffZ
    EXPECT_EQ(line["parameters"].dump(),
              R"({"map_name":"Map01","completion_time":12.5,"coins":3,"big":1099511627776,)"
              R"("ratio":0.25,"is_win":true})");
    AnalyticsService::StopDataCollection();
    EXPECT_TRUE(analyticsBackend().pending().empty()) << "nothing is kept once collection stops";
    EXPECT_EQ(AnalyticsService::RecordEvent(event), "data collection is not started");
}

TEST_F(AnalyticsBackendTest, AParameterWithoutAValueFailsTheWholeEvent) {
    Collect();
    Event event("daily_reward_claimed");
    event.Set("streak_day", 2);
    // A monostate stands for a parameter that was set but holds nothing. The valid streak_day
    // beside it must not be recorded alone, hence the check for an empty pending list.
    event.Set("reward_amount", std::monostate{});
    EXPECT_EQ(AnalyticsService::RecordEvent(event), "the parameter 'reward_amount' has no value");
    EXPECT_TRUE(analyticsBackend().pending().empty());
}

TEST(AnalyticsFileTest, FlushAppendsWholeLinesAndDropsALineCutShortBefore) {
    // What a crash in the middle of a write leaves after the whole lines written before it: a
    // piece of a line, one longer than the pieces a reader takes from the end, or nothing at all.
    const std::string cut = R"({"time":"2026-01-01T00:00:00.000Z","ev)";
    for (const std::string& before : {std::string(), cut, std::string(9000, 'x')}) {
        // With no first line written, the fragment stands at the very start of the file, so there
        // is no earlier line break to cut back to.
        for (const bool firstFlushed : {true, false}) {
            SCOPED_TRACE(::testing::Message() << before.size() << " bytes cut short, first line "
                                              << (firstFlushed ? "written" : "not written"));
            TempFolder folder;
            const std::string path = AnalyticsBackend::EventsPath(folder.Path());
            std::vector<std::string> expected;
            {
                // The inner block ends the runtime before the file is read. Its destruction is
                // what writes the "at_exit" event, which is never flushed by hand.
                Runtime rt;
                AddServiceModules(rt, folder.Path());
                ServicesCore::InitializeAsync({});
                rt.Frame(1.0 / 60);
                ASSERT_EQ(AnalyticsService::StartDataCollection(), "");
                if (firstFlushed) {
                    ASSERT_EQ(AnalyticsService::RecordEvent(Event("first")), "");
                    ASSERT_EQ(AnalyticsService::Flush(), "");
                    expected.push_back("first");
                }
                // A file stream does not create folders, so the folder is made here in case no
                // flush has done it. After a first flush it already exists, and that must count as
                // success too.
                ASSERT_TRUE(CreateFolder(folder / "analytics").Ok());
                // No line break follows the fragment. The temporary stream closes at the end of
                // the statement, so the bytes are in the file before the next flush looks at it.
                std::ofstream(path, std::ios::app) << before;
                ASSERT_EQ(AnalyticsService::RecordEvent(Event("second")), "");
                ASSERT_EQ(AnalyticsService::Flush(), "");
                ASSERT_EQ(AnalyticsService::RecordEvent(Event("at_exit")), "");
                expected.insert(expected.end(), {"second", "at_exit"});
            }  // the end of the run writes what is left
            const std::string text = ReadAllText(path).value;
            EXPECT_TRUE(text.ends_with('\n'));
            std::istringstream lines(text);
            std::vector<std::string> names;
            for (std::string line; std::getline(lines, line);) {
                // With exceptions turned off, a bad line gives a discarded value instead of
                // throwing, so the loop can report it and go on.
                auto j = nlohmann::json::parse(line, nullptr, false);
                EXPECT_FALSE(j.is_discarded())
                    << "a line that does not parse: " << line.substr(0, 60);
                if (!j.is_discarded()) names.push_back(j["event"]);
            }
            // With a first line and the cut piece, the file must hold first, second and at_exit.
            // If the piece were kept, "second" would be glued to it and that line would not parse.
            EXPECT_EQ(names, expected);
        }
    }
}

TEST(AnalyticsFileTest, AFolderThatCannotBeWrittenIsReported) {
    TempFolder folder;
    { std::ofstream(folder / "analytics") << "a file where the folder should be"; }
    // A regular file already has the folder's name, so the folder cannot be made and the append
    // must return an error text.
    EXPECT_NE(AppendLines(AnalyticsBackend::EventsPath(folder.Path()), {"{}"}), "");
}

}  // namespace
