// Records the log lines written while it lives, so that a test asserts the lines it expects.
// They stay off the console meanwhile, and error lines logged with no capture alive fail the
// running test (see UnassertedErrors.cpp). A fixture's capture, alive through the whole test,
// fails it on an error line that neither a capture of the test's own took nor ExpectError named.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tests {

class LogCapture {
public:
    LogCapture() : wasMuted_(engine::Log::ConsoleMuted()) {
        engine::Log::SetConsoleMuted(true);
        ++Alive();
        id_ = engine::Log::MessageReceived().Connect([this](const engine::LogMessage& m) {
            lines_.emplace_back(m.type, m.text);
            if (m.type == engine::LogType::Error && Alive() == 1) errorsAlone_.push_back(m.text);
        });
    }
    ~LogCapture() {
        engine::Log::MessageReceived().Disconnect(id_);
        --Alive();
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

    // An error line the test expects (one containing the text): it must have been logged by now.
    void ExpectError(std::string_view text) {
        EXPECT_TRUE(Has(engine::LogType::Error, text)) << text;
        expectedErrors_.emplace_back(text);
    }
    // Fails the running test for each error line that was logged while no other capture was
    // alive and that no ExpectError named.
    void FailUnexpectedErrors() const {
        for (const std::string& line : errorsAlone_) {
            bool expected = false;
            for (const std::string& text : expectedErrors_)
                expected = expected || line.find(text) != std::string::npos;
            EXPECT_TRUE(expected) << "an error line the test did not expect: " << line;
        }
    }

private:
    static int& Alive() {
        static int alive = 0;
        return alive;
    }

    bool wasMuted_;
    engine::SubscriptionId id_;
    std::vector<std::pair<engine::LogType, std::string>> lines_;
    std::vector<std::string> errorsAlone_;
    std::vector<std::string> expectedErrors_;
};

}  // namespace tests
