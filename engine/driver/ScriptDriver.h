// The script driver: runs driver commands, one a line, between frames, in the window or
// headless. Engine modules add their own commands (clicks, screenshots, ads) at start-up.
// An error line that the script did not allow with `allow-error TEXT` fails the script, so a
// fault that only logs is never missed.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// What a command did: a failure message (empty on success), how many frames to run before the
// script goes on, and optionally a continuation to run after those frames.
struct DriverStep {
    std::string failure;
    int frames = 0;
    double realSeconds = 0;  // run frames until this much real time has passed
    std::function<DriverStep()> then;

    static DriverStep Ok() { return {}; }
    static DriverStep Fail(std::string why) {
        DriverStep s;
        s.failure = std::move(why);
        return s;
    }
    static DriverStep Frames(int n, std::function<DriverStep()> then = {}) {
        DriverStep s;
        s.frames = n;
        s.then = std::move(then);
        return s;
    }
};

class ScriptDriver {
public:
    // Arguments are the rest of the line after the command word, trimmed.
    using Handler = std::function<DriverStep(const std::string& args)>;

    static void RegisterCommand(const std::string& name, std::string usage, Handler handler);
    static std::vector<std::string> CommandUsages();

    explicit ScriptDriver(std::unique_ptr<std::istream> script, std::string sourceName);
    ~ScriptDriver();

    // Runs commands until one asks for frames or the script ends. Call before each frame.
    void BeforeFrame();
    bool finished() const { return finished_; }
    int failures() const { return failures_; }

    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

private:
    bool RunNextLine();
    void Apply(DriverStep step);
    void Finish();

    std::unique_ptr<std::istream> script_;
    std::string sourceName_;
    int lineNumber_ = 0;
    int framesLeft_ = 0;
    double waitUntilRealTime_ = -1;
    std::function<DriverStep()> continuation_;
    int failures_ = 0;
    bool finished_ = false;
    SubscriptionId errorWatch_{};
    bool reporting_ = false;  // the driver's own failure lines are counted already
    std::vector<std::string> errorLines_;
    std::vector<std::string> allowedErrors_;
};

// Splits "NAME REST" where NAME may be quoted; returns {NAME, REST}.
std::pair<std::string, std::string> SplitFirstWord(const std::string& args);

}  // namespace engine
