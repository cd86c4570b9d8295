// A runtime with a tween system, advanced in frames of an exact binary length so that times
// like 0.25 s land on frame boundaries.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 64;

    engine::Runtime rt;
    engine::TweenSystem& tweens = rt.AddModule(std::make_unique<engine::TweenSystem>());

    void Advance(double seconds) {
        for (long i = std::lround(seconds / kStep); i > 0; --i) rt.Frame(kStep);
    }
    // A float tweened 0 -> 1 linearly over a second unless shaped further.
    engine::Tween Unit(float& x) {
        return engine::Tween::To([&x] { return x; }, [&x](float v) { x = v; }, 1, 1)
            .SetEase(engine::Ease::Linear);
    }
};
