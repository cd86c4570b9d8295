// A runtime with input, the event system and the service stand-ins (ad network and analytics,
// in memory), the script driver's commands for real clicks through hit-testing, a clock that
// advances by whole frames of real time, and the log lines written during the test: a warning or
// error that the test does not expect fails it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsBackend.h"
#include "engine/services/ServiceModules.h"
#include "engine/ui/UiDriverCommands.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine::test {

class ServicesTest : public UiTest {
protected:
    ServicesTest() {
        AddServiceModules(rt, "");
        RegisterUiDriverCommands();
    }

    ads::AdNetwork& network() { return *ads::AdNetwork::Current(); }
    analytics::AnalyticsBackend& analyticsBackend() { return *analytics::AnalyticsBackend::Current(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Whole frames until this much real time has passed.
    void WaitReal(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Runs driver commands to their end; returns the number that failed.
    int Run(const std::string& script) {
        ScriptDriver driver(std::make_unique<std::istringstream>(script), "test");
        for (int guard = 0; guard < 1000; ++guard) {
            driver.BeforeFrame();
            if (driver.finished()) break;
            Frame();
        }
        return driver.failures();
    }
    void ClickOn(const std::string& path) { ASSERT_EQ(Run("click " + path + "\n"), 0) << path; }

    // Whether a warning or error containing the text was written; such lines are expected, and
    // any other warning or error fails the test at its end.
    bool Expect(LogType type, const std::string& part) {
        expected_.push_back(part);
        return log.Has(type, part);
    }
    bool Traced(const std::string& part) const {
        return log.Has(LogType::Trace, part) || log.Has(LogType::Info, part);
    }
    void TearDown() override {
        for (LogType type : {LogType::Warning, LogType::Error})
            for (const std::string& line : log.Of(type))
                if (std::none_of(expected_.begin(), expected_.end(), [&](const std::string& part) {
                        return line.find(part) != std::string::npos;
                    }))
                    ADD_FAILURE() << "unexpected " << Log::LevelLetter(type) << " " << line;
    }

    tests::LogCapture log;

private:
    std::vector<std::string> expected_;
};

}  // namespace engine::test
