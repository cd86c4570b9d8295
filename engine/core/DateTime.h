// The game's clock: UTC now (which --now can pin for tests and replays), calendar dates, and
// local wall-clock time in the system time zone.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 100-nanosecond units, the resolution of stored timestamps.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    constexpr auto operator<=>(const Date&) const = default;

    Date AddDays(int days) const;
    // Negative when `to` is earlier.
    static int DaysBetween(Date from, Date to);
};

// "yyyy-MM-dd"
std::string FormatDate(Date date);
// Exactly "yyyy-MM-dd" naming a real day; anything else is nullopt.
std::optional<Date> ParseDate(std::string_view text);

class DateTime {
public:
    // "yyyy-MM-ddTHH:mm:ss" then "Z" or an offset "+hh:mm" / "-hh:mm".
    static std::optional<UtcTime> ParseUtc(std::string_view text);

    // From now on UTC now is this instant plus the elapsed seconds; nullopt returns to the
    // system clock.
    static void SetStart(std::optional<UtcTime> start);
    // Real seconds since the process started; an empty function restores the steady clock.
    static void SetElapsedSource(std::function<double()> seconds);

    static UtcTime UtcNow();
    static Date UtcToday();

    // "HH:mm:ss" in the system time zone.
    static std::string LocalTimeText(UtcTime time = UtcNow());
    // Ticks since 0001-01-01 00:00 on the local wall clock.
    static std::int64_t LocalTicks(UtcTime time = UtcNow());
    static std::string LocalTicksText(UtcTime time = UtcNow());
};

}  // namespace engine
