#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    LogType consoleLevel = LogType::Trace;
    std::vector<std::string> history;
    std::size_t mark = 0;  // index of the first history line after the last mark
    Signal<const LogMessage&> event;
    bool raising = false;
    bool keepHistory = false;
    bool consoleMuted = false;

    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& state() {
    static LogState s;
    return s;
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
    if (s.keepHistory) s.history.emplace_back(text);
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
    state().keepHistory = keep;
}
std::span<const std::string> Log::HistorySinceMark() {
    const LogState& s = state();
    return std::span<const std::string>(s.history).subspan(s.mark);
}
void Log::MarkHistory() {
    state().mark = state().history.size();
}
void Log::ClearHistory() {
    state().history.clear();
    state().mark = 0;
}

}  // namespace engine
