// Records the log lines written while it lives, so that a test asserts the lines it expects.
// They stay off the console meanwhile, unless it is told to keep it, and error lines logged with
// the console kept fail the running test (see UnassertedErrors.cpp).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

class LogCapture {
public:
    enum class Console {
        Muted,  // the lines are the test's: an error line it takes is one it expects
        Kept,   // a fixture's record of every line: any error line still fails the test
    };

    explicit LogCapture(Console console = Console::Muted) : wasMuted_(engine::Log::ConsoleMuted()) {
        if (console == Console::Muted) engine::Log::SetConsoleMuted(true);
        id_ = engine::Log::MessageReceived().Connect(
            [this](const engine::LogMessage& m) { lines_.emplace_back(m.type, m.text); });
    }
    ~LogCapture() {
        engine::Log::MessageReceived().Disconnect(id_);
        engine::Log::SetConsoleMuted(wasMuted_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<engine::LogType, std::string>>& Lines() const { return lines_; }
    // The lines of one level, in order.
    std::vector<std::string> Of(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& [t, text] : lines_)
            if (t == type) out.push_back(text);
        return out;
    }
    // Whether a line of that level contains the text.
    bool Has(engine::LogType type, std::string_view text) const {
        for (const auto& [t, line] : lines_)
            if (t == type && line.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    bool wasMuted_;
    engine::SubscriptionId id_;
    std::vector<std::pair<engine::LogType, std::string>> lines_;
};

}  // namespace tests
