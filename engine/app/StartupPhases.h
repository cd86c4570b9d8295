// The wall-clock time of each phase of the start, up to the end of the first frame, as one log
// line: a slow start shows where it went.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

class StartupPhases {
public:
    StartupPhases();
    // Ends the phase that began at the previous end (or at construction).
    void End(std::string_view phase);
    // "window 80.1 ms, modules 3.0 ms, ..., total 120.4 ms"
    std::string Summary() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, last_;
    std::string ended_;
};

}  // namespace engine
