#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

// The program's log, process-wide: its console settings and its listeners (a test harness's
// watch for error lines) span every run of the process. A run's own file is closed by the
// application as the run ends.
struct LogState {
    std::FILE* file = nullptr;
    LogType consoleLevel = LogType::Trace;
    Signal<const LogMessage&> event;
    bool raising = false;
    bool consoleMuted = false;

    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& state() {
    static LogState s;
    return s;
}

// What the driver's log expectations look at: the lines of the run that asked to keep them.
struct History {
    std::deque<std::string> lines;
    std::size_t forgotten = 0;
    bool keep = false;
};

History& history() {
    static PerRun<History> h;
    return *h;
}

}  // namespace

char Log::LevelLetter(LogType type) {
    switch (type) {
        case LogType::Trace:
            return 'T';
        case LogType::Info:
            return 'I';
        case LogType::Warning:
            return 'W';
        case LogType::Error:
            return 'E';
    }
    return '?';
}

void Log::Write(LogType type, std::string_view text) {
    LogState& s = state();
    const char letter = LevelLetter(type);
    if (type >= s.consoleLevel && !s.consoleMuted) {
        std::fprintf(stderr, "%c %.*s\n", letter, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%c %.*s\n", letter, static_cast<int>(text.size()), text.data());
        std::fflush(s.file);
    }
    if (History& h = history(); h.keep) {
        if (h.lines.size() == kHistoryKept) {
            h.lines.pop_front();
            ++h.forgotten;
        }
        h.lines.emplace_back(text);
    }
    // A subscriber that logs must not recurse into itself without end.
    if (s.raising) return;
    s.raising = true;
    s.event.Raise(LogMessage{std::string(text), {}, type});
    s.raising = false;
}

Signal<const LogMessage&>& Log::MessageReceived() {
    return state().event;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetConsoleLevel(LogType minimum) {
    state().consoleLevel = minimum;
}

void Log::SetConsoleMuted(bool muted) {
    state().consoleMuted = muted;
}
bool Log::ConsoleMuted() {
    return state().consoleMuted;
}

void Log::KeepHistory(bool keep) {
    history().keep = keep;
}
const std::deque<std::string>& Log::HistorySinceMark() {
    return history().lines;
}
void Log::MarkHistory() {
    history().lines.clear();
    history().forgotten = 0;
}
std::size_t Log::HistoryForgotten() {
    return history().forgotten;
}

}  // namespace engine
