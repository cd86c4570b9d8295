// Runs every tween once a frame in the tween phase, each on its own clock (scaled or real).
// Tweens made during that pass, by callbacks, join after it and first update in the next frame;
// tweens killed during it are only marked, and swept once the pass is over.
#pragma once

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "engine/scene/EngineModule.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem : public EngineModule {
public:
    // The module of the current runtime, or nullptr.
    static TweenSystem* Find();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update(double scaledDelta, double realDelta);
    // Kills every tween of the target, inside sequences too (the sequence plays on without it).
    int KillTarget(ObjectId target, bool complete);
    // Running tweens that are not inside a sequence.
    std::size_t ActiveCount() const;

    // Shakes draw their directions from here, so a session replays the same way.
    std::minstd_rand& random() { return random_; }

    void UpdateTweens() override;

private:
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> joining_;
    std::minstd_rand random_{20240611u};
};

}  // namespace engine
