// Keeps the running routines, resumes them in their phase, and stops them with their owners.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes routines waiting for time, frames or conditions (the routine phase).
    void RunFramePhase();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFramePhase();

    std::uint64_t NextSequence() { return ++sequence_; }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        ObjectId owner;
        Routine::Handle handle;
        std::uint64_t parent = 0;  // a routine awaiting this one
        bool running = false;
        bool stopped = false;
    };

    void Resume(Entry& entry);
    void Finish(std::uint64_t id);
    bool Due(const Entry& entry, std::uint64_t passStart, bool endOfFrame) const;

    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries_;
    std::vector<std::uint64_t> order_;  // start order, for a deterministic resumption order
    std::uint64_t lastId_ = 0;
    std::uint64_t sequence_ = 0;
    Entry* current_ = nullptr;

    friend class Routine;
};

}  // namespace engine
