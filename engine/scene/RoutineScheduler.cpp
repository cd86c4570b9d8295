/*
 * Drives coroutines from their start to the destruction of their frames. Awaiting stores a wait
 * and a sequence number in the coroutine's promise; the two phase passes read them through Due and
 * resume what is ready. Resume is the one place where a coroutine's code runs, and it hands ended
 * or stopped entries to Finish, which frees the frame and continues a waiting parent. current_
 * names the entry being run, so that an awaited routine gets its parent's owner.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // Returning from here takes the coroutine to its final suspension, so it counts as completed
    // and a parent awaiting it still goes on.
    Log::Error("A routine ended with an exception.");
}

template <class W>
void WaitFor<W>::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // Works on a copy: an awaitable kept in a local and awaited again starts its wait afresh.
    W w = what;
    const Clock& clock = Runtime::Current().clock();
    if constexpr (std::is_same_v<W, wait::ScaledSeconds>) {
        w.since = clock.inFixedStep ? clock.fixedTime : clock.time;
    } else if constexpr (std::is_same_v<W, wait::RealSeconds>) {
        w.since = clock.realTime;
    }
    h.promise().waitingFor = std::move(w);
    h.promise().suspendedAt = Runtime::Current().routines().NextSequence();
}

// The member is defined only in this file, so a wait type used elsewhere needs its instantiation
// here.
template struct WaitFor<wait::ScaledSeconds>;
template struct WaitFor<wait::RealSeconds>;
template struct WaitFor<wait::NextFrame>;
template struct WaitFor<wait::EndOfFrame>;
template struct WaitFor<wait::Until>;

WaitFor<wait::ScaledSeconds> WaitSeconds(double s) {
    return {{s}};
}
WaitFor<wait::RealSeconds> WaitRealSeconds(double s) {
    return {{s}};
}
WaitFor<wait::NextFrame> NextFrame() {
    return {{}};
}
WaitFor<wait::EndOfFrame> EndOfFrame() {
    return {{}};
}
WaitFor<wait::Until> WaitUntil(std::function<bool()> c) {
    return {{std::move(c)}};
}
WaitFor<wait::Until> WaitWhile(std::function<bool()> c) {
    return {{[c = std::move(c)] { return !c(); }}};
}

// Returning false lets the caller continue without suspending. The parent entry stays valid across
// Start because entries are held by pointer and Stop only flags a running one.
bool Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
    RoutineScheduler& scheduler = Runtime::Current().routines();
    RoutineScheduler::Entry* parent = scheduler.current_;
    Component* owner = parent ? static_cast<Component*>(Object::Resolve(parent->owner)) : nullptr;
    if (!owner) return false;
    RoutineHandle child = scheduler.Start(*owner, std::move(*this));
    if (!scheduler.IsRunning(child)) return false;  // it ended inside its first step
    caller.promise().waitingFor = wait::Nested{child.id};
    caller.promise().suspendedAt = scheduler.NextSequence();
    scheduler.entries_.at(child.id)->parent = parent->id;
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, e] : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>(Entry{++lastId_, owner.Id(), h});
    Entry& e = *entry;
    const std::uint64_t id = e.id;
    entries_.emplace(id, std::move(entry));
    order_.push_back(id);
    Resume(e);  // a routine that ends inside its first step is gone after this
    return {id};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = entries_.find(handle.id);
    return it != entries_.end() && !it->second->stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = entries_.find(handle.id);
    if (it == entries_.end()) return;
    Entry& e = *it->second;
    // A coroutine may be destroyed only while suspended, so a running one is just flagged and
    // Resume finishes it once it suspends or ends.
    e.stopped = true;
    if (!e.running) Finish(e.id);
}

void RoutineScheduler::StopAll(const Component& owner) {
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e->owner == owner.Id()) ids.push_back(id);
    for (auto id : ids) Stop({id});
}

void RoutineScheduler::Resume(Entry& entry) {
    // A step may start another routine, which nests a Resume in this one; the outer entry must be
    // current again afterwards.
    Entry* previous = current_;
    current_ = &entry;
    entry.running = true;
    entry.handle.promise().waitingFor = std::monostate{};
    entry.handle.resume();
    entry.running = false;
    current_ = previous;
    if (entry.stopped || entry.handle.done()) Finish(entry.id);
}

void RoutineScheduler::Finish(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // Taken out of the map before its frame is destroyed, so destructors of its locals that call
    // the scheduler no longer find it.
    std::unique_ptr<Entry> entry = std::move(it->second);
    entries_.erase(it);
    std::erase(order_, id);
    const bool completed = !entry->stopped && entry->handle.done();
    entry->handle.destroy();
    // A routine waiting for this one goes on at once when it completed normally.
    if (!completed) return;
    for (auto& [pid, parent] : entries_) {
        auto* nested = std::get_if<wait::Nested>(&parent->handle.promise().waitingFor);
        if (nested && nested->child == id && !parent->running) {
            // The resumed parent may add or erase entries, which can make the loop's iterator
            // unusable: leave right after.
            Resume(*parent);
            break;
        }
    }
}

bool RoutineScheduler::Due(const Entry& entry, std::uint64_t passStart, bool endOfFrame) const {
    const auto& promise = entry.handle.promise();
    // With a pass starting at 7, a wait recorded as 8 is left for a later pass, whose start is
    // above 8.
    if (promise.suspendedAt >= passStart) return false;  // suspended during this pass
    const Clock& clock = Runtime::Current().clock();
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, wait::EndOfFrame>) {
                return endOfFrame;
            } else if (endOfFrame) {
                return false;
            } else if constexpr (std::is_same_v<W, wait::ScaledSeconds>) {
                // The margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999,
                // which still ends a wait of 1 second.
                return clock.time - w.since >= w.seconds - 1e-9;
            } else if constexpr (std::is_same_v<W, wait::RealSeconds>) {
                return clock.realTime - w.since >= w.seconds - 1e-9;
            } else if constexpr (std::is_same_v<W, wait::NextFrame>) {
                return true;
            } else if constexpr (std::is_same_v<W, wait::Until>) {
                return w.condition();
            } else {
                return false;  // nested: resumed when the child ends
            }
        },
        promise.waitingFor);
}

void RoutineScheduler::RunFramePhase() {
    const std::uint64_t passStart = NextSequence();
    // Walks a copy, since steps change order_; ids are looked up again because an earlier step may
    // have ended them. Routines started meanwhile are not in the copy.
    for (std::uint64_t id : std::vector<std::uint64_t>(order_)) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second->stopped || it->second->running) continue;
        Entry& e = *it->second;
        auto* owner = static_cast<Component*>(Object::Resolve(e.owner));
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            Stop({id});
            continue;
        }
        if (Due(e, passStart, false)) Resume(e);
    }
}

void RoutineScheduler::RunEndOfFramePhase() {
    const std::uint64_t passStart = NextSequence();
    for (std::uint64_t id : std::vector<std::uint64_t>(order_)) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second->stopped || it->second->running) continue;
        // With endOfFrame set, Due answers false for other waits, so Until conditions are not
        // called here.
        if (Due(*it->second, passStart, true)) Resume(*it->second);
    }
}

}  // namespace engine
