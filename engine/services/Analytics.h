// The platform's analytics as the game sees it: a services core that must be initialised first
// (asynchronously; the continuation runs on the main thread in a later frame; it can fail with
// a message) and an analytics service that collects custom events with typed parameters while
// data collection is on. Events stay on the device: a flush appends them to
// analytics/events.jsonl in the data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::analytics {

enum class CoreState { Uninitialized, Initializing, Initialized };

class ServicesCore {
public:
    static CoreState State();
    // `done` gets an empty message on success, the reason otherwise.
    static void InitializeAsync(std::function<void(const std::string& error)> done);
};

// A parameter's value; std::monostate is a parameter set without a value.
using ParameterValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// A custom event: a name and parameters in the order they were set.
class Event {
public:
    explicit Event(std::string name) : name_(std::move(name)) {}
    void Set(std::string key, ParameterValue value) {
        parameters_.emplace_back(std::move(key), std::move(value));
    }
    const std::string& name() const { return name_; }
    const std::vector<std::pair<std::string, ParameterValue>>& parameters() const {
        return parameters_;
    }

private:
    std::string name_;
    std::vector<std::pair<std::string, ParameterValue>> parameters_;
};

// Each operation returns an empty message on success, the reason otherwise.
class AnalyticsService {
public:
    static std::string StartDataCollection();
    // Stops collecting and drops what was recorded but not yet written.
    static void StopDataCollection();
    static bool IsCollecting();
    static std::string RecordEvent(const Event& event);
    static std::string Flush();
};

}  // namespace engine::analytics
