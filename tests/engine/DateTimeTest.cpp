/*
 * Checks calendar dates, the parsing of UTC times and the engine's clock. The clock has two
 * settable parts, a start time and a source of elapsed seconds; with a start set, the current time
 * is their sum, and without one it is the system clock. Both parts outlast a test, so tests that
 * touch them use the DateTimeNow fixture, which clears them. Local time is derived from the same
 * instant through the TZ variable, which InTimeZone changes for one scope.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "tests/engine/ScopedEnv.h"

using engine::Date;
using engine::DateTime;
using engine::UtcTime;

namespace {

UtcTime Utc(const char* text) {
    // A mistyped time in a test throws here instead of passing on as a wrong value.
    return DateTime::ParseUtc(text).value();
}

// Sets the time zone for one scope, then restores the one the process had.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) : zone_("TZ", zone) { tzset(); }

private:
    // The second tzset has to sit in a member: the body of an InTimeZone destructor would run
    // before zone_ puts TZ back.
    struct Reload {
        ~Reload() { tzset(); }
    };
    Reload reload_;  // declared first, so it reloads after zone_ has restored TZ
    ScopedEnv zone_;
};

// Leaves the clock as the next test expects it: on the system clock.
class DateTimeNow : public ::testing::Test {
protected:
    void TearDown() override {
        DateTime::SetStart(std::nullopt);
        // A test's source may refer to its local variables, so it must not stay installed after
        // the test.
        DateTime::SetElapsedSource({});
    }
};

}  // namespace

TEST(Date, ParseAcceptsExactlyRealDaysAndFormatRoundTrips) {
    // Parsing is strict about form as well as the calendar. "+024-03-01" has the right length, but
    // the sign is not a digit.
    const std::pair<const char*, std::optional<Date>> cases[] = {
        {"2024-03-01", Date{2024, 3, 1}},   {"2024-02-29", Date{2024, 2, 29}},
        {"1999-12-31", Date{1999, 12, 31}}, {"2023-02-29", std::nullopt},
        {"2024-02-30", std::nullopt},       {"2024-04-31", std::nullopt},
        {"2024-13-01", std::nullopt},       {"2024-00-10", std::nullopt},
        {"2024-01-00", std::nullopt},       {"2024-3-01", std::nullopt},
        {"2024-03-01 ", std::nullopt},      {"2024-03-01T00:00:00Z", std::nullopt},
        {" 2024-03-01", std::nullopt},      {"2024/03/01", std::nullopt},
        {"+024-03-01", std::nullopt},       {"", std::nullopt},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(engine::ParseDate(text), date) << '"' << text << '"';
        if (date) {
            EXPECT_EQ(engine::FormatDate(*date), text);
        }
    }
    EXPECT_EQ(engine::FormatDate({7, 1, 2}), "0007-01-02");
}

TEST(Date, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        Date from;
        int days;
        Date to;
    };
    // Among the cases, 1900 is not a leap year while 2000 is, and 2024 needs 366 days to reach the
    // next January 1.
    const Case cases[] = {
        {{2024, 3, 1}, -1, {2024, 2, 29}},  {{2023, 3, 1}, -1, {2023, 2, 28}},
        {{2024, 2, 28}, 1, {2024, 2, 29}},  {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},  {{2023, 12, 31}, 1, {2024, 1, 1}},
        {{2024, 1, 1}, -1, {2023, 12, 31}}, {{2024, 1, 31}, 30, {2024, 3, 1}},
        {{2024, 1, 1}, 366, {2025, 1, 1}},  {{2024, 5, 5}, 0, {2024, 5, 5}},
        {{2025, 1, 1}, -365, {2024, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddDays(c.days), c.to) << engine::FormatDate(c.from) << " + " << c.days;
        // The difference is signed and undoes AddDays: from March 1 back to February 29, 2024 it
        // is -1.
        EXPECT_EQ(Date::DaysBetween(c.from, c.to), c.days);
    }
}

TEST(DateTime, ParseUtcReadsZuluAndOffsetsAndRejectsTheRest) {
    const UtcTime tenUtc = Utc("2024-03-01T10:00:00Z");
    // The offset is taken away to reach UTC: 11:30 minus 1:30 is 10:00, and 05:00 minus -5:00 is
    // also 10:00.
    EXPECT_EQ(Utc("2024-03-01T11:30:00+01:30"), tenUtc);
    EXPECT_EQ(Utc("2024-03-01T05:00:00-05:00"), tenUtc);
    EXPECT_EQ(Utc("2024-02-29T23:59:59Z") + std::chrono::hours(10) + std::chrono::seconds(1),
              tenUtc);
    const char* rejected[] = {
        "2024-03-01T10:00:00",
        "2024-03-01 10:00:00Z",
        "2024-03-01T24:00:00Z",
        "2024-03-01T10:60:00Z",
        "2024-03-01T10:00:60Z",
        "2024-02-30T10:00:00Z",
        "2024-03-01T10:00:00Zx",
        "2024-03-01T10:00:00+0100",
        "2024-03-01T10:00:00+24:00",
        "2024-03-01T10:00Z",
        "2024-03-01",
    };
    for (const char* text : rejected) EXPECT_FALSE(DateTime::ParseUtc(text)) << text;
}

TEST_F(DateTimeNow, UtcNowIsTheStartPlusElapsedSeconds) {
    double elapsed = 0;
    DateTime::SetElapsedSource([&] { return elapsed; });
    DateTime::SetStart(Utc("2024-03-01T23:59:00Z"));
    EXPECT_EQ(DateTime::UtcNow(), Utc("2024-03-01T23:59:00Z"));
    // 23:59:00 plus 90.5 seconds passes midnight to 00:00:30.5, so the date must move on too.
    elapsed = 90.5;
    EXPECT_EQ(DateTime::UtcNow(), Utc("2024-03-02T00:00:30Z") + std::chrono::milliseconds(500));
    EXPECT_EQ(DateTime::UtcToday(), (Date{2024, 3, 2}));
}

TEST_F(DateTimeNow, WithoutAStartUtcNowIsTheSystemClock) {
    // This source must be ignored while there is no start. If it were added, the time would be
    // more than eleven days ahead and fail the upper bound.
    DateTime::SetElapsedSource([] { return 1e6; });
    const auto before = std::chrono::system_clock::now();
    const UtcTime now = DateTime::UtcNow();
    // The system clock can be finer than the engine's ticks, so the earlier reading is rounded
    // down to a tick first. Otherwise the two could differ by a fraction of a tick.
    EXPECT_GE(now, std::chrono::floor<engine::Ticks>(before));
    EXPECT_LE(now, std::chrono::system_clock::now());
}

TEST_F(DateTimeNow, LocalTimeFollowsTheTimeZoneOfTheSameUtcNow) {
    DateTime::SetElapsedSource([] { return 0.25; });
    DateTime::SetStart(Utc("2024-03-01T10:00:00Z"));
    {
        InTimeZone utc("UTC");
        EXPECT_EQ(DateTime::LocalTimeText(), "10:00:00");
        // There are ten million ticks in a second, so the quarter second adds 2,500,000. The text
        // form above drops that fraction.
        EXPECT_EQ(DateTime::LocalTicks(), 638448840000000000 + 2'500'000);
        EXPECT_EQ(DateTime::LocalTicksText(), "638448840002500000");
    }
    {
        // In a TZ string the sign is reversed: "JST-9" is nine hours ahead of UTC, which turns
        // 10:00 into 19:00.
        InTimeZone tokyo("JST-9");
        EXPECT_EQ(DateTime::LocalTimeText(), "19:00:00");
        EXPECT_EQ(DateTime::LocalTicks(), 638448840000000000 + 9 * 36'000'000'000LL + 2'500'000);
    }
    InTimeZone utc("UTC");
    EXPECT_EQ(DateTime::LocalTicks(Utc("0001-01-01T00:00:00Z")), 0);
}
