// Timed routines: C++20 coroutines owned by a component. The first step runs inside the call
// that starts the routine; each co_await names what it waits for.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

class Component;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace wait {
struct ScaledSeconds {
    double seconds;
    double since = 0;
};
struct RealSeconds {
    double seconds;
    double since = 0;
};
struct NextFrame {};
struct EndOfFrame {};
struct Until {
    std::function<bool()> condition;
};
struct Nested {
    std::uint64_t child = 0;
};
using Any =
    std::variant<std::monostate, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Nested>;
}  // namespace wait

class Routine {
public:
    struct promise_type {
        wait::Any waitingFor;
        std::uint64_t suspendedAt = 0;  // scheduler sequence number at suspension

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it as a nested routine of the same owner and
    // resumes the caller when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// The awaitables. Each records what its routine waits for; the scheduler resumes it.
template <class W>
struct WaitFor {
    W what;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Scaled game seconds: frozen while the time scale is 0.
WaitFor<wait::ScaledSeconds> WaitSeconds(double seconds);
// Unscaled real seconds.
WaitFor<wait::RealSeconds> WaitRealSeconds(double seconds);
// Resumes in the next frame's routine phase.
WaitFor<wait::NextFrame> NextFrame();
// Resumes after the frame has been rendered.
WaitFor<wait::EndOfFrame> EndOfFrame();
// Resumes in the first routine phase in which the condition holds. GCC 12 destroys a lambda made
// inside a co_await expression twice: keep the awaitable in a named local, or let the condition
// capture nothing that owns.
WaitFor<wait::Until> WaitUntil(std::function<bool()> condition);
WaitFor<wait::Until> WaitWhile(std::function<bool()> condition);

}  // namespace engine
