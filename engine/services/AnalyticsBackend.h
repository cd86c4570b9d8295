// The on-device analytics behind ServicesCore and AnalyticsService: one engine module that
// completes the core's start in the next frame and keeps recorded events until a flush, at the
// latest half a second of real time after the first of them (or at the end of the run), appends
// them as JSON lines to the events file: a run that is killed loses at most that half second.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/EngineModule.h"
#include "engine/services/Analytics.h"

namespace engine::analytics {

class AnalyticsBackend : public EngineModule {
public:
    // How long a recorded event waits, at most, for the flush that writes it with the others.
    static constexpr double kWriteDelay = 0.5;

    // An empty folder keeps events in memory only (tests).
    explicit AnalyticsBackend(std::string dataFolder = {});
    ~AnalyticsBackend() override;

    static AnalyticsBackend* Current();
    // The events file under a data folder.
    static std::string EventsPath(const std::string& dataFolder);

    CoreState state() const { return state_; }
    void InitializeAsync(std::function<void(const std::string&)> done);
    // The next initialisation fails with this message (tests).
    void FailNextInitialize(std::string message) { failNext_ = std::move(message); }

    std::string StartDataCollection();
    void StopDataCollection();
    bool collecting() const { return collecting_; }
    std::string RecordEvent(const Event& event);
    std::string Flush();
    // Lines recorded and not yet written.
    const std::vector<std::string>& pending() const { return pending_; }
    // Without a folder, the lines that a flush would have written.
    const std::vector<std::string>& written() const { return written_; }

    void BeginFrame() override;

private:
    void CompleteInitialization();
    void WriteWhenDue();

    std::string path_;
    CoreState state_ = CoreState::Uninitialized;
    std::string failNext_;
    std::vector<std::function<void(const std::string&)>> waiting_;
    bool completeNextFrame_ = false;
    bool collecting_ = false;
    std::vector<std::string> pending_;
    double firstPendingAt_ = 0;  // real time of the oldest line not yet written
    std::string lastWriteError_;
    std::vector<std::string> written_;
};

// Appends whole lines to a file. A last line cut short by an earlier crash is dropped first, so
// only the file's last line can ever be cut short (a reader skips it).
std::string AppendLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace engine::analytics
