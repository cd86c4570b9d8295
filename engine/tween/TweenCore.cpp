/*
 * Drives one tween through its life. Advance adds up time and, once the delay has passed, calls
 * GotoPosition; Place then starts the tween, works out loop and loop time, calls the subclass's
 * Render and fires the callbacks. A parent sequence calls GotoPosition and Rewind instead. Kill
 * may arrive from inside those callbacks, which busy_, completing_ and completeWhenIdle_ sort out.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace engine {

int TweenCore::EffectiveLoops() const {
    // A loop of no length cannot repeat: it ends as soon as it starts.
    return duration > 0 ? loops : 1;
}

bool TweenCore::IsEndless() const {
    return std::isinf(duration) || EffectiveLoops() < 0;
}

double TweenCore::TotalDuration() const {
    return IsEndless() ? std::numeric_limits<double>::infinity()
                       : static_cast<double>(duration) * EffectiveLoops();
}

bool TweenCore::LostItsObjects() const {
    return (target && !Object::IsAlive(target)) || (link && !Object::IsAlive(link));
}

bool TweenCore::IsActive() const {
    return !killed_ && (!parent_ || parent_->IsActive());
}

float TweenCore::Progress(int loop, double loopTime) const {
    double u = duration > 0 ? loopTime / duration : 1.0;
    // Mirrored before easing, so the way back retraces the same curve.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    return EvaluateEase(ease, static_cast<float>(u), overshoot);
}

void TweenCore::Advance(double delta) {
    if (killed_) return;
    if (LostItsObjects()) {
        killed_ = true;  // safe mode: silently, with no callback
        return;
    }
    elapsed_ += delta;
    // The time beyond the delay counts: 0.5 elapsed with a delay of 0.4 gives position 0.1.
    if (elapsed_ >= delay) GotoPosition(elapsed_ - delay, true);
    if (completed_) killed_ = true;
}

void TweenCore::GotoPosition(double time, bool playing) {
    ++busy_;
    Place(time, playing);
    if (--busy_ == 0 && completeWhenIdle_) {
        completeWhenIdle_ = false;
        // Kill set this to cut the running update short; it is cleared so that Kill(true) gets
        // past its own guard.
        killed_ = false;
        Kill(true);
    }
}

void TweenCore::Place(double time, bool playing) {
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double total = TotalDuration();
    const bool finished = time >= total;
    position_ = finished ? total : time;
    if (finished) {
        // Three loops of 2 s at time 6 would otherwise give loop 3 at 0; the last loop is shown at
        // its end instead.
        Render(EffectiveLoops() - 1, duration, playing);
    } else if (std::isinf(duration)) {
        Render(0, time, playing);
    } else {
        const double loop = std::floor(time / duration);
        Render(static_cast<int>(loop), time - loop * duration, playing);
    }
    if (!IsActive()) return;  // a callback inside a sequence killed it
    if (!finished) completed_ = false;
    if (playing && onUpdate) {
        onUpdate();
        if (!IsActive()) return;
    }
    if (finished && !completed_) {
        // Set before the callback, so a Kill(true) made in it does not complete the tween again.
        completed_ = true;
        if (playing && onComplete) onComplete();
    }
}

void TweenCore::Rewind() {
    if (!started_ || position_ < 0) return;
    RenderStart();
    position_ = -1;
    completed_ = false;
}

void TweenCore::Complete() {
    completing_ = true;
    if (!IsEndless()) {
        GotoPosition(TotalDuration(), true);
    } else if (!completed_) {
        // An endless tween has no end to jump to: its value stays and only onComplete runs.
        completed_ = true;
        if (onComplete) onComplete();
    }
    completing_ = false;
}

void TweenCore::Kill(bool complete) {
    if (killed_ || (complete && completing_)) return;
    // Nothing left to complete: it already has, or its objects are gone.
    if (completed_ || LostItsObjects()) complete = false;
    if (complete && busy_ > 0) {
        completeWhenIdle_ = true;
    } else if (complete) {
        Complete();
    }
    killed_ = true;
}

}  // namespace engine
