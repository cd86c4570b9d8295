// The log: every line goes to standard error as "LEVEL message" (T, I, W, E), to an optional
// log file, and to the message event that in-game overlays subscribe to.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

enum class LogType { Trace, Info, Warning, Error };

struct LogMessage {
    std::string text;
    std::string stackTrace;
    LogType type;
};

class Log {
public:
    static void Write(LogType type, std::string_view text);

    static void Trace(std::string_view text) { Write(LogType::Trace, text); }
    static void Info(std::string_view text) { Write(LogType::Info, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }

    template <class... A>
    static void Trace(fmt::format_string<A...> f, A&&... a) {
        Write(LogType::Trace, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogType::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogType::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogType::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Raised on the main thread for every line, after it was written out.
    static Signal<const LogMessage&>& MessageReceived();

    // Also append every line to this file ("" stops it). Returns false if it cannot be opened.
    static bool SetFile(const std::string& path);
    // Lines below this level are not written to standard error (the event still gets them).
    static void SetConsoleLevel(LogType minimum);
    // While muted no line reaches standard error (the file and the event still get them): a
    // test that captures the lines it expects keeps its passing run quiet.
    static void SetConsoleMuted(bool muted);
    static bool ConsoleMuted();
    static char LevelLetter(LogType type);

    // Keeps the lines from now on for the driver's log expectations (off by default): the latest
    // kHistoryKept since the last mark; older ones are forgotten and only counted, so a long
    // session stays bounded. The history and this switch end with the run.
    static constexpr std::size_t kHistoryKept = 1000;
    static void KeepHistory(bool keep);
    // The lines kept since the last mark (all of them before the first one), oldest first.
    static const std::deque<std::string>& HistorySinceMark();
    // Lines since the last mark that were forgotten to keep the history bounded.
    static std::size_t HistoryForgotten();
    // Later HistorySinceMark calls leave out every line kept so far, which are let go.
    static void MarkHistory();
};

}  // namespace engine
