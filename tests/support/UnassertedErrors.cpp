// Keeps a passing run of the unit suite quiet and honest: only warnings and errors reach the
// console, and an error line that no LogCapture took fails the test that logged it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

class UnassertedErrors : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        engine::Log::SetConsoleLevel(engine::LogType::Warning);
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        id_ = engine::Log::MessageReceived().Connect([](const engine::LogMessage& m) {
            if (m.type == engine::LogType::Error && !engine::Log::ConsoleMuted())
                ADD_FAILURE() << "an error line that the test did not capture: " << m.text;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Log::MessageReceived().Disconnect(id_);
    }

    engine::SubscriptionId id_{};
};

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnassertedErrors);
    return true;
}();

}  // namespace
