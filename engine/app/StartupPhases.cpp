/*
 * Measures a start as back-to-back phases on a steady clock and formats them as one line.
 */
#include "engine/app/StartupPhases.h"

#include <fmt/format.h>

namespace engine {
namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

StartupPhases::StartupPhases() : start_(Clock::now()), last_(start_) {}

void StartupPhases::End(std::string_view phase) {
    const Clock::time_point now = Clock::now();
    ended_ += fmt::format("{} {:.1f} ms, ", phase, Milliseconds(now - last_));
    last_ = now;
}

std::string StartupPhases::Summary() const {
    // The total runs to the last End, not to this call: phases of 80 and 3 ms give 83.
    return fmt::format("{}total {:.1f} ms", ended_, Milliseconds(last_ - start_));
}

}  // namespace engine
