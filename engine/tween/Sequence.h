// A sequence plays tweens (tracks), nested sequences and callbacks on one timeline, for example
//   Sequence::Create()
//       .Append(Tween::Move(t, goal, d).SetEase(Ease::Linear))
//       .Join(Tween::Scale(t, 0.5f, 0.8f * d).SetDelay(0.2f * d))
//       .OnComplete([] { ... });
// Build it before it starts (in the frame it is made in): set a track's options, its delay
// among them, before adding it. Its own ease is Linear; loops, update mode, link and target
// apply to the whole timeline. Callbacks fire when the playhead passes them going forwards.
#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {

class SequenceCore;

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end (endless tracks do not move the end).
    Sequence& Append(const TweenHandle& track);
    // At the placement of the track added last, that track's delay included.
    Sequence& Join(const TweenHandle& track);
    Sequence& Insert(float at, const TweenHandle& track);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
    template <class F>
    Sequence& Build(F f);
};

}  // namespace engine
