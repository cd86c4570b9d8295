/*
 * Runs a text script between frames as a small state machine. BeforeFrame first serves the waits
 * left by the last step, then its continuation, and only then reads another line; RunNextLine
 * looks the word up among the registered commands, and Apply stores the resulting DriverStep for
 * BeforeFrame to act on. At the end of the script, Finish compares the collected error lines with
 * the allowed texts.
 */
#include "engine/driver/ScriptDriver.h"

#include <istream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct Command {
    std::string usage;
    ScriptDriver::Handler handler;
};

// Each run registers the commands of its modules.
std::map<std::string, Command>& commands() {
    static PerRun<std::map<std::string, Command>> c;
    return *c;
}

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

std::pair<std::string, std::string> SplitFirstWord(const std::string& args) {
    std::string s = Trim(args);
    if (s.empty()) return {};
    // `"Main Menu" 3` gives {Main Menu, 3}. Without a closing quote the text is split at the first
    // blank and the quote stays in the word.
    if (s.front() == '"') {
        auto close = s.find('"', 1);
        if (close != std::string::npos) return {s.substr(1, close - 1), Trim(s.substr(close + 1))};
    }
    auto space = s.find_first_of(" \t");
    if (space == std::string::npos) return {s, {}};
    return {s.substr(0, space), Trim(s.substr(space + 1))};
}

void ScriptDriver::RegisterCommand(const std::string& name, std::string usage, Handler handler) {
    // A name registered twice keeps the later usage and handler.
    commands()[name] = {std::move(usage), std::move(handler)};
}

std::vector<std::string> ScriptDriver::CommandUsages() {
    std::vector<std::string> out;
    for (const auto& [name, c] : commands()) out.push_back(c.usage);
    return out;
}

ScriptDriver::ScriptDriver(std::unique_ptr<std::istream> script, std::string sourceName)
    : script_(std::move(script)), sourceName_(std::move(sourceName)) {
    Log::KeepHistory(true);
    errorWatch_ = Log::MessageReceived().Connect([this](const LogMessage& m) {
        if (m.type == LogType::Error && !reporting_) errorLines_.insert(m.text);
    });
}

ScriptDriver::~ScriptDriver() {
    // The subscription captures this, so it must not outlive the driver.
    Log::MessageReceived().Disconnect(errorWatch_);
}

void ScriptDriver::BeforeFrame() {
    for (;;) {
        // A step of 2 frames goes 2 to 1 and returns, then 1 to 0 and returns on the next call;
        // the third call moves on, after exactly two frames.
        if (framesLeft_ > 0) {
            --framesLeft_;
            return;
        }
        if (waitUntilRealTime_ >= 0) {
            if (Time::realtimeSinceStartup() + 1e-9 < waitUntilRealTime_) return;
            waitUntilRealTime_ = -1;
        }
        // The continuation's own step goes through Apply too, so it can ask for more frames and a
        // further continuation.
        if (continuation_) {
            auto next = std::exchange(continuation_, {});
            Apply(next());
            continue;
        }
        if (finished_) return;
        if (!RunNextLine()) {
            Finish();
            return;
        }
    }
}

bool ScriptDriver::RunNextLine() {
    std::string line;
    while (std::getline(*script_, line)) {
        // Blank and comment lines count as well, so failure messages give the line's place in the
        // script.
        ++lineNumber_;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        auto [word, args] = SplitFirstWord(line);
        // Handled before the lookup, so it needs no registration and takes no frame.
        if (word == "allow-error") {
            allowedErrors_.push_back(args);
            return true;
        }
        auto it = commands().find(word);
        if (it == commands().end()) {
            Apply(DriverStep::Fail("unknown command '" + word + "'"));
            return true;
        }
        Apply(it->second.handler(args));
        return true;
    }
    return false;
}

void ScriptDriver::Apply(DriverStep step) {
    // A failure is counted and logged but does not stop the script. reporting_ keeps the log
    // subscription from taking the driver's own line as another error.
    if (!step.failure.empty()) {
        ++failures_;
        reporting_ = true;
        Log::Error("[Driver] {}:{}: {}", sourceName_, lineNumber_, step.failure);
        reporting_ = false;
    }
    framesLeft_ = step.frames;
    // With both waits set, the frames run first, but the clock starts here, so time spent in them
    // counts towards realSeconds.
    if (step.realSeconds > 0) waitUntilRealTime_ = Time::realtimeSinceStartup() + step.realSeconds;
    continuation_ = std::move(step.then);
}

// The allow-list holds for the whole script: errors of the first scene's load come before any
// line of it runs.
void ScriptDriver::Finish() {
    finished_ = true;
    for (const std::string& line : errorLines_) {
        bool allowed = false;
        // An allowed text may match anywhere in the line, and one text can excuse several lines.
        for (const std::string& text : allowedErrors_)
            allowed |= line.find(text) != std::string::npos;
        if (allowed) continue;
        ++failures_;
        reporting_ = true;
        Log::Error("[Driver] {}: an error line that no allow-error expects: {}", sourceName_, line);
        reporting_ = false;
    }
}

}  // namespace engine
