/*
 * Checks the easing curves through EvaluateEase: their fixed ends, their value halfway, the
 * symmetry of the in-out eases, how far the back eases overshoot, and the clamping of progress
 * outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float overshoot;
    float atHalf;
};

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
    // The halfway values follow from the formulas: OutCubic gives 1 - 0.5^3 = 0.875 and OutQuint 1
    // - 0.5^5 = 0.96875. With s = 1.3, InBack gives 0.125 * (1 - 1.3) = -0.0375.
    const EaseCase cases[] = {
        {"Linear", Ease::Linear, kDefaultOvershoot, 0.5f},
        {"InQuad", Ease::InQuad, kDefaultOvershoot, 0.25f},
        {"OutQuad", Ease::OutQuad, kDefaultOvershoot, 0.75f},
        {"InOutQuad", Ease::InOutQuad, kDefaultOvershoot, 0.5f},
        {"OutCubic", Ease::OutCubic, kDefaultOvershoot, 0.875f},
        {"OutQuint", Ease::OutQuint, kDefaultOvershoot, 0.96875f},
        {"InOutSine", Ease::InOutSine, kDefaultOvershoot, 0.5f},
        // Back eases at one half: InBack 0.125 (1 - s), OutBack 0.875 + 0.125 s.
        {"InBack", Ease::InBack, kDefaultOvershoot, -0.0876975f},
        {"InBack 1.3", Ease::InBack, 1.3f, -0.0375f},
        {"InBack 1.5", Ease::InBack, 1.5f, -0.0625f},
        {"OutBack", Ease::OutBack, kDefaultOvershoot, 1.0876975f},
        {"OutBack 1.3", Ease::OutBack, 1.3f, 1.0375f},
        {"OutBack 1.5", Ease::OutBack, 1.5f, 1.0625f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, so that a finished tween lands on its end value without a
        // rounding remainder.
        EXPECT_EQ(EvaluateEase(c.ease, 0, c.overshoot), 0.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f, c.overshoot), c.atHalf, 1e-6f);
        EXPECT_EQ(EvaluateEase(c.ease, 1, c.overshoot), 1.0f);
    }
}

TEST(TweenEase, InOutEasesAreSymmetricAndBackEasesOvershootByTheirAmount) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutSine}) {
        for (float t : {0.1f, 0.25f, 0.4f})
            EXPECT_NEAR(EvaluateEase(ease, t) + EvaluateEase(ease, 1 - t), 1.0f, 1e-6f);
    }
    // Symmetry alone would also hold for a linear curve; 2 * 0.25^2 = 0.125 tells the two apart.
    EXPECT_NEAR(EvaluateEase(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    // The default overshoot is the one that peaks 10% past the end.
    float peak = 0, dip = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 1000.0f));
        dip = std::min(dip, EvaluateEase(Ease::InBack, i / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_NEAR(dip, -0.1f, 1e-3f);
}

TEST(TweenEase, ProgressOutsideTheLoopIsClampedToTheEnds) {
    // Back eases leave the range 0 to 1 on their own, so these show that the progress is clamped
    // and not the result.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InBack, 1.5f), 1.0f);
}

}  // namespace
