// A springy pulse around the start value of a Vec3 property that dies out on the start value.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// punch * sin(pi * vibrato * u) * (1 - u), the backward swings scaled by elasticity.
Vec3 PunchOffset(Vec3 punch, float u, int vibrato, float elasticity);

template <class Property>
class PunchTweener final : public TweenCore {
public:
    PunchTweener(Property property, Vec3 punch, float seconds, int vibrato, float elasticity)
        : property_(std::move(property)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity) {
        duration = seconds;
        ease = Ease::Linear;
    }

private:
    void Begin() override { start_ = property_.Get(); }
    void Render(int loop, double loopTime, bool) override {
        property_.Set(start_ +
                      PunchOffset(punch_, Progress(loop, loopTime), vibrato_, elasticity_));
    }

    Property property_;
    Vec3 punch_;
    int vibrato_;
    float elasticity_;
    Vec3 start_;
};

}  // namespace engine
