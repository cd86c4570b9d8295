// State that serves one run of the engine. It is reached from anywhere, as a process-wide value
// is, but goes back to its first value when the run ends, so that two runs in one process (the
// tests, a replay harness) never share it.
#pragma once

#include <utility>

#include "engine/core/Signal.h"

namespace engine {

class RunScopedState {
public:
    // Puts every run-scoped value back to its first value; the last runtime to end calls it.
    static void ResetAll();

    RunScopedState(const RunScopedState&) = delete;
    RunScopedState& operator=(const RunScopedState&) = delete;

protected:
    RunScopedState();
    ~RunScopedState();

private:
    virtual void Reset() = 0;
};

template <class T>
class PerRun final : RunScopedState {
public:
    template <class... A>
    explicit PerRun(A&&... first) : first_(std::forward<A>(first)...), value_(first_) {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override { value_ = first_; }

    const T first_;
    T value_;
};

// A static event whose handlers belong to the run that connected them.
template <class... Args>
class RunSignal final : public Signal<Args...>, RunScopedState {
    void Reset() override { this->DisconnectAll(); }
};

}  // namespace engine
