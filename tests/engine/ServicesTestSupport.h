// A runtime with input, the event system and the service stand-ins (ad network and analytics,
// in memory), the script driver's commands for real clicks through hit-testing, a clock that
// advances by whole frames of real time, and the log lines written during the test.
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

namespace engine::test {

class ServicesTest : public UiTest {
protected:
    ServicesTest() {
        AddServiceModules(rt, "");
        RegisterUiDriverCommands();
        subscription_ = Log::MessageReceived().Connect([this](const LogMessage& m) {
            if (m.type == LogType::Warning || m.type == LogType::Error) logged.push_back(m);
            else traces.push_back(m.text);
        });
    }
    ~ServicesTest() override { Log::MessageReceived().Disconnect(subscription_); }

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

    // Warnings and errors seen; each expected one is taken out by Take, and none may be left.
    bool Take(LogType type, const std::string& part) {
        auto it = std::find_if(logged.begin(), logged.end(), [&](const LogMessage& m) {
            return m.type == type && m.text.find(part) != std::string::npos;
        });
        if (it == logged.end()) return false;
        logged.erase(it);
        return true;
    }
    bool Traced(const std::string& part) const { return CountTraced(part) > 0; }
    int CountTraced(const std::string& part) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&](const auto& t) {
            return t.find(part) != std::string::npos;
        }));
    }
    void TearDown() override {
        for (const LogMessage& m : logged)
            ADD_FAILURE() << "unexpected " << Log::LevelLetter(m.type) << " " << m.text;
    }

    std::vector<LogMessage> logged;
    std::vector<std::string> traces;  // trace and info lines

private:
    SubscriptionId subscription_ = 0;
};

}  // namespace engine::test
