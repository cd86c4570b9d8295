#include "engine/core/Curve.h"

#include <gtest/gtest.h>

using engine::Curve;

TEST(Curve, LinearHelperIsAStraightLineClampedAtItsEnds) {
    const Curve line = Curve::Linear(0, 1, 30, 2);
    const std::pair<float, float> cases[] = {
        {15, 1.5f}, {0, 1}, {30, 2}, {7.5f, 1.25f}, {-10, 1}, {100, 2},
    };
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(line.Evaluate(time), value) << time;
}

TEST(Curve, FlatTangentsEaseInAndOut) {
    const Curve ease({{0, 0, 0, 0}, {1, 10, 0, 0}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 1.5625f);  // smoothstep: 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 5);
}

TEST(Curve, EachSegmentUsesItsOwnKeysAndTangentsOverItsOwnSpan) {
    // Keys given out of order; the middle key leaves at a different slope than it arrives.
    const Curve curve({{4, 0, 0, 0}, {0, 0, 0, 0}, {2, 2, 1, -1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 2);
    // s = 0.5 over a 2-second span: 0.5 * v0 + 0.125 * span * m0 + 0.5 * v1 - 0.125 * span * m1
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.5f * 2 - 0.125f * 2 * 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 0.5f * 2 + 0.125f * 2 * -1);
}

TEST(Curve, DegenerateCurves) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    EXPECT_EQ(Curve({{1, 7, 5, 5}}).Evaluate(-1), 7);
    EXPECT_EQ(Curve({{1, 7, 5, 5}}).Evaluate(9), 7);
    // Two keys at one time make a step.
    const Curve step({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.999f), 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 5);
}
