/*
 * Turns recorded events into JSON lines and appends them to a file in batches. An initialisation
 * request is answered at the next BeginFrame; after that data collection can start, and
 * RecordEvent puts lines into `pending_`. They are written by Flush, called from BeginFrame once
 * the oldest has waited long enough, by a caller, or by the destructor. AppendLines does the file
 * work and cuts off an unfinished last line before it adds new ones.
 */
#include "engine/services/AnalyticsBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace engine::analytics {
namespace {

// "yyyy-MM-ddTHH:mm:ss.fffZ"
std::string IsoTime(UtcTime time) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the rest of the day non-negative for times before
    // 1970 too. A rest of 3,723,045 ms prints as 01:02:03.045.
    const auto day = floor<days>(time);
    const year_month_day ymd{day};
    const auto ms = duration_cast<milliseconds>(time - day).count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
}

nlohmann::json ToJson(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // The two branches have different types, so the lambda names its return type. A float
            // is widened to double, so 0.1f is written as 0.10000000149011612.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

// Where the whole lines of a file of `size` bytes end: after its last line end, or 0.
off_t WholeLinesEnd(int fd, off_t size) {
    char chunk[4096];
    for (off_t end = size; end > 0;) {
        // Reads backwards, one chunk at a time, as the last line end is normally near the end. In
        // a file of 10,000 bytes whose last line end is at offset 5000, the chunk from 5904 has
        // none, the chunk from 1808 finds it, and the result is 5001.
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof chunk));
        const ssize_t n = ::pread(fd, chunk, static_cast<std::size_t>(end - start), start);
        if (n <= 0) return size;  // unreadable: leave the file as it is
        for (ssize_t i = n; i > 0; --i)
            if (chunk[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

// Without a runtime (a tool driving the module itself) the clock stands still: flushes are then
// the tool's own.
double RealTime() {
    return Runtime::Exists() ? Time::realtimeSinceStartup() : 0.0;
}

}  // namespace

AnalyticsBackend::AnalyticsBackend(std::string dataFolder)
    : path_(dataFolder.empty() ? std::string() : EventsPath(dataFolder)) {}

AnalyticsBackend::~AnalyticsBackend() {
    if (std::string error = Flush(); !error.empty())
        Log::Error("Analytics events could not be written at exit: {}", error);
}

AnalyticsBackend* AnalyticsBackend::Current() {
    return Runtime::Exists() ? Runtime::Current().GetModule<AnalyticsBackend>() : nullptr;
}

std::string AnalyticsBackend::EventsPath(const std::string& dataFolder) {
    return PathJoin(PathJoin(dataFolder, "analytics"), "events.jsonl");
}

void AnalyticsBackend::InitializeAsync(std::function<void(const std::string&)> done) {
    // Callers that ask in the same frame share one completion. If the core is already initialised
    // the state stays as it is, and `done` still gets its success in the next frame.
    if (done) waiting_.push_back(std::move(done));
    if (state_ == CoreState::Uninitialized) state_ = CoreState::Initializing;
    completeNextFrame_ = true;
}

void AnalyticsBackend::BeginFrame() {
    if (completeNextFrame_) CompleteInitialization();
    WriteWhenDue();
}

void AnalyticsBackend::CompleteInitialization() {
    completeNextFrame_ = false;
    std::string error;
    if (state_ == CoreState::Initializing) {
        // The prepared failure is used up by one attempt, and the state falls back to
        // Uninitialized so that a later call can try again.
        error = std::exchange(failNext_, {});
        state_ = error.empty() ? CoreState::Initialized : CoreState::Uninitialized;
    }
    // The list is taken out before the calls, because a callback may ask for initialisation again;
    // that request lands in the emptied list and is answered a frame later.
    auto callbacks = std::exchange(waiting_, {});
    for (auto& done : callbacks) done(error);
}

void AnalyticsBackend::WriteWhenDue() {
    // The wait counts from the oldest line: events at 10.0 and 10.3 s go out together in the first
    // frame from 10.5 s on.
    if (pending_.empty() || RealTime() - firstPendingAt_ < kWriteDelay) return;
    std::string error = Flush();
    // A failing disk is said once, not every half second; the lines wait for the next try.
    if (!error.empty() && error != lastWriteError_) {
        Log::Error("Analytics events could not be written: {}", error);
    }
    // A failure restarts the wait, so the next try comes after another kWriteDelay and not in the
    // next frame.
    if (!error.empty()) firstPendingAt_ = RealTime();
    // A success stores an empty message here, so the same error is logged again if it returns
    // later.
    lastWriteError_ = std::move(error);
}

std::string AnalyticsBackend::StartDataCollection() {
    if (state_ != CoreState::Initialized) return "the services core is not initialised";
    collecting_ = true;
    return {};
}

void AnalyticsBackend::StopDataCollection() {
    collecting_ = false;
    pending_.clear();
}

std::string AnalyticsBackend::RecordEvent(const Event& event) {
    if (!collecting_) return "data collection is not started";
    if (event.name().empty()) return "the event has no name";
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The event is checked in full before `pending_` is touched, so a rejected one leaves nothing
    // behind. If a key was set twice, the later value wins in the first one's place.
    for (const auto& [key, value] : event.parameters()) {
        if (std::holds_alternative<std::monostate>(value))
            return "the parameter '" + key + "' has no value";
        parameters[key] = ToJson(value);
    }
    nlohmann::ordered_json line;
    line["time"] = IsoTime(DateTime::UtcNow());
    line["event"] = event.name();
    line["parameters"] = std::move(parameters);
    if (pending_.empty()) firstPendingAt_ = RealTime();
    // Without indentation dump() writes no line breaks and escapes those inside strings, so one
    // event is exactly one line.
    pending_.push_back(line.dump());
    return {};
}

std::string AnalyticsBackend::Flush() {
    if (pending_.empty()) return {};
    if (path_.empty()) {
        written_.insert(written_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        return {};
    }
    std::string error = AppendLines(path_, pending_);
    // After an error the lines stay, and the next flush tries them again.
    if (error.empty()) pending_.clear();
    return error;
}

std::string AppendLines(const std::string& path, const std::vector<std::string>& lines) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) {
        if (auto made = CreateFolder(path.substr(0, slash)); !made.Ok()) return made.error;
    }
    // Reading is needed to look for the last line end, and O_APPEND puts the new text at the end
    // of the file even after it was shortened.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return path + ": " + std::strerror(errno);
    // A last line without its end was cut short by a crash within a write that never returned:
    // it goes, so that only the last line of the file can ever be cut short.
    if (const off_t size = ::lseek(fd, 0, SEEK_END); size > 0) {
        // A file holding "a\nb\ncut" has 7 bytes and is shortened to 4; one without any line end
        // is emptied.
        if (const off_t whole = WholeLinesEnd(fd, size);
            whole < size && ::ftruncate(fd, whole) != 0) {
            // The message is built before close(), which may change errno.
            std::string error = path + ": " + std::strerror(errno);
            ::close(fd);
            return error;
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    // One write of whole lines, then a sync: a crash loses the batch's tail at worst.
    std::size_t done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from `done`; a call interrupted
    // by a signal is simply repeated.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string error = path + ": " + std::strerror(errno);
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    return {};
}

}  // namespace engine::analytics
