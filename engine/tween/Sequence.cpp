/*
 * Passes each building call on to the SequenceCore behind a weakly held handle. Create makes and
 * registers that core; on an empty or expired handle the later calls change nothing and still
 * return the sequence for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Null comes back after the log, so the caller's if skips this one step and the chain goes on.
std::shared_ptr<TweenCore> Track(const std::shared_ptr<TweenCore>& track) {
    if (!track) Log::Error("A sequence was given a tween that no longer exists.");
    return track;
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Register(core);
    return Sequence(std::move(core));
}

template <class F>
Sequence& Sequence::Build(F f) {
    // The unchecked cast relies on Create, which gives a Sequence a SequenceCore as its core.
    if (auto core = core_.lock()) f(static_cast<SequenceCore&>(*core));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& track) {
    if (auto t = Track(track.core_.lock())) Build([&](SequenceCore& s) { s.Append(t); });
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& track) {
    if (auto t = Track(track.core_.lock())) Build([&](SequenceCore& s) { s.Join(t); });
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& track) {
    if (auto t = Track(track.core_.lock())) Build([&](SequenceCore& s) { s.Insert(at, t); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return Build([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    return Build([&](SequenceCore& s) { s.InsertCallback(at, std::move(callback)); });
}

}  // namespace engine
