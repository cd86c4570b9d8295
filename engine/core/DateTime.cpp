/*
 * Turns calendar dates, UTC instants and local wall-clock readings into one another. Dates go
 * through a count of days (ToDays, FromDays), so month lengths and leap years are left to
 * std::chrono. Parsing runs a Scanner over the text field by field, and a failure at any step
 * gives nullopt. UtcNow reads the state that SetStart and SetElapsedSource fill: without a start
 * it is the system clock, with one it is that start plus elapsed seconds.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

using namespace std::chrono;

const steady_clock::time_point kProcessStart = steady_clock::now();

struct ClockState {
    std::optional<UtcTime> start;
    std::function<double()> elapsed;
};

ClockState& state() {
    static PerRun<ClockState> s;
    return *s;
}

sys_days ToDays(Date date) {
    return year{date.year} / month{static_cast<unsigned>(date.month)} /
           day{static_cast<unsigned>(date.day)};
}

Date FromDays(sys_days days) {
    const year_month_day ymd(days);
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Reads fixed-width fields off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Takes exactly the given count of digits and no sign. The text moves on only on success, but
    // out may already hold a partial number after a failure.
    bool Number(int digits, int& out) {
        if (text_.size() < static_cast<std::size_t>(digits)) return false;
        out = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = text_[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        text_.remove_prefix(static_cast<std::size_t>(digits));
        return true;
    }
    bool Literal(char c) {
        if (text_.empty() || text_.front() != c) return false;
        text_.remove_prefix(1);
        return true;
    }
    // A real day: no month 13, no February 30.
    bool ReadDate(Date& out) {
        return Number(4, out.year) && Literal('-') && Number(2, out.month) && Literal('-') &&
               Number(2, out.day) &&
               year_month_day(year{out.year}, month{static_cast<unsigned>(out.month)},
                              day{static_cast<unsigned>(out.day)})
                   .ok();
    }
    bool AtEnd() const { return text_.empty(); }

private:
    std::string_view text_;
};

std::tm LocalParts(UtcTime time) {
    // Floor, not truncation: half a second before 1970 belongs to second -1, not to second 0.
    const std::time_t seconds = floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

Date Date::AddDays(int days) const {
    // 2024-02-28 plus 2 days gives 2024-03-01, as the leap day is counted.
    return FromDays(ToDays(*this) + std::chrono::days{days});
}

int Date::DaysBetween(Date from, Date to) {
    return static_cast<int>((ToDays(to) - ToDays(from)).count());
}

std::string FormatDate(Date date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::optional<Date> ParseDate(std::string_view text) {
    Scanner scanner(text);
    Date date;
    if (scanner.ReadDate(date) && scanner.AtEnd()) return date;
    return std::nullopt;
}

std::optional<UtcTime> DateTime::ParseUtc(std::string_view text) {
    Scanner scanner(text);
    Date date;
    int hour, minute, second;
    // Each && runs only if the step before it succeeded, so hour, minute and second are never read
    // unset. A leap second written as 60 is refused.
    if (!(scanner.ReadDate(date) && scanner.Literal('T') && scanner.Number(2, hour) &&
          scanner.Literal(':') && scanner.Number(2, minute) && scanner.Literal(':') &&
          scanner.Number(2, second) && hour < 24 && minute < 60 && second < 60)) {
        return std::nullopt;
    }
    minutes offset{0};
    if (!scanner.Literal('Z')) {
        const bool east = scanner.Literal('+');
        int offsetHours, offsetMinutes;
        if (!(east || scanner.Literal('-')) || !scanner.Number(2, offsetHours) ||
            !scanner.Literal(':') || !scanner.Number(2, offsetMinutes) || offsetHours >= 24 ||
            offsetMinutes >= 60) {
            return std::nullopt;
        }
        offset = hours{offsetHours} + minutes{offsetMinutes};
        if (!east) offset = -offset;
    }
    if (!scanner.AtEnd()) return std::nullopt;
    // An offset says how far local time is ahead of UTC, so it is taken off: 10:00:00+02:00
    // becomes 08:00 UTC.
    return UtcTime(ToDays(date)) + hours{hour} + minutes{minute} + seconds{second} - offset;
}

void DateTime::SetStart(std::optional<UtcTime> start) {
    state().start = start;
}

void DateTime::SetElapsedSource(std::function<double()> seconds) {
    state().elapsed = std::move(seconds);
}

UtcTime DateTime::UtcNow() {
    const ClockState& s = state();
    if (!s.start) return floor<Ticks>(system_clock::now());
    // Counted from kProcessStart or from the source's own zero, not from the SetStart call.
    const duration<double> elapsed =
        s.elapsed ? duration<double>(s.elapsed()) : steady_clock::now() - kProcessStart;
    return *s.start + round<Ticks>(elapsed);
}

Date DateTime::UtcToday() {
    return FromDays(floor<days>(UtcNow()));
}

std::string DateTime::LocalTimeText(UtcTime time) {
    const std::tm parts = LocalParts(time);
    return fmt::format("{:02}:{:02}:{:02}", parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::int64_t DateTime::LocalTicks(UtcTime time) {
    const std::tm parts = LocalParts(time);
    // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    const sys_days localDay = ToDays({parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday});
    // A UtcTime used here only to hold local time. std::tm has whole seconds, so the fraction is
    // added back from the original instant.
    const auto wallClock = UtcTime(localDay) + hours{parts.tm_hour} + minutes{parts.tm_min} +
                           seconds{parts.tm_sec} + (time - floor<seconds>(time));
    return (wallClock - UtcTime(ToDays({1, 1, 1}))).count();
}

std::string DateTime::LocalTicksText(UtcTime time) {
    return std::to_string(LocalTicks(time));
}

}  // namespace engine
