// The fluent settings shared by tweens and sequences. They apply before the first update, which
// comes in the tween phase of the frame the tween was made in.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/tween/TweenHandle.h"

namespace engine {

template <class Self>
class TweenOptions : public TweenHandle {
public:
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        return Apply([&](TweenCore& c) {
            c.ease = ease;
            c.overshoot = overshoot;
        });
    }
    Self& SetDelay(float seconds) {
        return Apply([&](TweenCore& c) { c.delay = seconds; });
    }
    // loops: how many, or -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](TweenCore& c) {
            c.loops = loops < 0 ? -1 : std::max(loops, 1);
            c.loopType = type;
        });
    }
    Self& SetUpdate(UpdateMode mode) {
        return Apply([&](TweenCore& c) { c.updateMode = mode; });
    }
    // Killed, without completing, once the object is destroyed.
    Self& SetLink(const Object& owner) {
        return Apply([&](TweenCore& c) { c.link = owner.Id(); });
    }
    Self& SetLink(const Object* owner) { return owner ? SetLink(*owner) : self(); }
    // The object it animates: found by kill-by-target, and silenced once destroyed.
    Self& SetTarget(const Object& target) {
        return Apply([&](TweenCore& c) { c.target = target.Id(); });
    }
    Self& SetTarget(const Object* target) { return target ? SetTarget(*target) : self(); }
    // After every step, the values already set.
    Self& OnUpdate(TweenCallback callback) {
        return Apply([&](TweenCore& c) { c.onUpdate = std::move(callback); });
    }
    Self& OnComplete(TweenCallback callback) {
        return Apply([&](TweenCore& c) { c.onComplete = std::move(callback); });
    }

protected:
    TweenOptions() = default;
    using TweenHandle::TweenHandle;

    Self& self() { return static_cast<Self&>(*this); }
    template <class F>
    Self& Apply(F f) {
        if (auto core = core_.lock()) f(*core);
        return self();
    }
};

}  // namespace engine
