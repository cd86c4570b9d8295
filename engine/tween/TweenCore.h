// The timing model shared by single tweens and sequences: delay, loops, ease, callbacks, the
// objects a tween depends on, and the playhead. Handles write the settings; the tween system
// (or a parent sequence) moves the playhead.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop plays from the start
    Yoyo,     // every other loop plays backwards: two loops are there and back
};

enum class UpdateMode {
    Scaled,  // game time: stands still at time scale 0
    Real,    // unscaled time: pause screens and victory effects
};

using TweenCallback = std::function<void()>;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings, fixed before the first update.
    float delay = 0;
    float duration = 0;  // of one loop
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    UpdateMode updateMode = UpdateMode::Scaled;
    bool relative = false;  // the end value is an offset from the start value
    ObjectId target;        // what it animates: kill-by-target, and silenced once destroyed
    ObjectId link;          // killed once this object is destroyed
    TweenCallback onUpdate;
    TweenCallback onComplete;

    // One frame of a tween that is not inside a sequence; it reads as killed once done.
    void Advance(double delta);
    // Moves the playhead to a time past the delay, capturing the start values the first time.
    // Callbacks fire only while playing (not when a parent sequence rewinds or jumps).
    void GotoPosition(double time, bool playing);
    // Back to before the start, showing the start values; the start values are kept.
    void Rewind();
    // Kill without completing leaves every value as it is. Completing runs to the end first and
    // fires the completion; an endless tween has no end, so its values stay. From a callback of
    // its own, the completion runs once that update has unwound.
    void Kill(bool complete);

    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool IsEndless() const;
    // Length past the delay (every loop); infinite when endless.
    double TotalDuration() const;
    // The last place of the playhead past the delay, negative before the start.
    double position() const { return position_; }
    // Its target or link was destroyed.
    bool LostItsObjects() const;

    TweenCore* parent() const { return parent_; }
    void SetParent(TweenCore* parent) { parent_ = parent; }
    bool IsActive() const;
    // Calls f on every tween nested inside this one, depth first.
    virtual void ForEachNested(const std::function<void(TweenCore&)>& /*f*/) {}

protected:
    // Reads the start values (the playhead reached the tween for the first time).
    virtual void Begin() {}
    // Shows the tween at a place inside one loop.
    virtual void Render(int loop, double loopTime, bool playing) = 0;
    virtual void RenderStart() { Render(0, 0, false); }
    // The eased progress of a loop, played backwards on the return legs of a yoyo.
    float Progress(int loop, double loopTime) const;
    int EffectiveLoops() const;

private:
    void Place(double time, bool playing);
    void Complete();

    TweenCore* parent_ = nullptr;
    double elapsed_ = 0;    // since it was created, delay included (outside sequences)
    double position_ = -1;  // playhead past the delay
    int busy_ = 0;          // nesting depth of its own updates
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool completeWhenIdle_ = false;
    bool completing_ = false;
};

}  // namespace engine
