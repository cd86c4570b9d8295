/*
 * Checks that the log keeps a limited history since a mark and that a failed expect-log command
 * tells how many earlier lines were dropped. The history belongs to Log as a whole and not to a
 * test, so the fixture switches it on and marks it before, then switches it off and marks again
 * after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/driver/CoreCommands.h"
#include "engine/driver/ScriptDriver.h"
#include "tests/support/LogCapture.h"

using engine::Log;
using engine::LogType;

namespace {

// The driver's history of log lines, written quietly.
class LogHistoryTest : public ::testing::Test {
protected:
    LogHistoryTest() {
        Log::KeepHistory(true);
        Log::MarkHistory();
    }
    ~LogHistoryTest() override {
        Log::KeepHistory(false);
        Log::MarkHistory();
    }
    static void Numbered(std::size_t count) {
        // Six digits keep the numbers equally long, so a search for one as part of a line can't
        // match a longer number.
        for (std::size_t i = 0; i < count; ++i) Log::Info("numbered {:06}", i);
    }
    tests::LogCapture log;
};

TEST_F(LogHistoryTest, KeepsTheLatestLinesSinceTheMarkAndCountsTheForgotten) {
    // Five lines too many push out numbers 0 to 4, so number 5 is the oldest left.
    Numbered(Log::kHistoryKept + 5);
    ASSERT_EQ(Log::HistorySinceMark().size(), Log::kHistoryKept);
    EXPECT_EQ(Log::HistorySinceMark().front(), "numbered 000005");
    EXPECT_EQ(Log::HistoryForgotten(), 5u);
    Log::MarkHistory();
    EXPECT_TRUE(Log::HistorySinceMark().empty());
    EXPECT_EQ(Log::HistoryForgotten(), 0u);
}

TEST_F(LogHistoryTest, AFailedLogExpectationSaysThatEarlierLinesAreNoLongerKept) {
    engine::RegisterCoreDriverCommands(".");
    Numbered(Log::kHistoryKept + 5);
    engine::ScriptDriver driver(
        std::make_unique<std::istringstream>("expect-log numbered 000005\n"
                                             "expect-log numbered 000004\n"),
        "test");
    driver.BeforeFrame();
    EXPECT_EQ(driver.failures(), 1);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "test:2: expect-log: looked for a line containing \"numbered 000004\" "
                        "(5 earlier lines no longer kept)"))
        << testing::PrintToString(log.Of(LogType::Error));
}

}  // namespace
