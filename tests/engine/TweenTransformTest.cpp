/*
 * Checks the tweens that move, scale, turn, punch and shake a Transform. A test gives the shared
 * subject a start pose, starts a tween on it, steps time with Advance or single runtime frames,
 * and compares the pose at chosen instants. Where a halfway value is compared the ease is linear,
 * so the expected value is the plain average of start and end. The punch curve is also checked
 * without frames by calling PunchOffset directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/PunchTweener.h"
#include "tests/engine/TweenFixture.h"

using namespace engine;

namespace {

class TweenTransformTest : public TweenFixture {
protected:
    // Built after the fixture base and anew for each test, so no pose or tween carries over
    // between tests.
    Transform& t = GameObject::Create("Subject")->transform();
};

TEST_F(TweenTransformTest, MovesScalesAndLocalYDriveTheirOwnPartOfTheTransform) {
    auto& parent = GameObject::Create("Parent")->transform();
    parent.SetLocalPosition({10, 0, 0});
    t.SetParent(&parent, false);
    t.SetLocalPosition({1, 1, 0});
    // Move aims in world space: under a parent at x = 10 the subject starts at (11, 1, 0), is at
    // (11.5, 2.5, 0) halfway, and ends at local (2, 4, 0).
    Tween::Move(t, {12, 4, 0}, 1).SetEase(Ease::Linear);
    // One number scales all three axes. No linear ease is set here, so the scale is compared at
    // the end, where the ease no longer matters.
    Tween::Scale(t, 3, 1);
    Advance(0.5);
    EXPECT_EQ(t.position(), Vec3(11.5f, 2.5f, 0));
    Advance(0.5);
    EXPECT_EQ(t.localPosition(), Vec3(2, 4, 0));
    EXPECT_EQ(t.localScale(), Vec3(3, 3, 3));
    Tween::LocalMoveY(t, 0, 1).SetEase(Ease::Linear);
    // Both tweens drive the local y, so the delay of 1 s holds this one back until LocalMoveY has
    // finished. The later 1.5 s cover the remaining 0.5 s of the first and the full 1 s of this
    // one.
    Tween::LocalMove(t, {2, 4, 6}, 1).SetEase(Ease::Linear).SetDelay(1);
    Advance(0.5);
    EXPECT_EQ(t.localPosition(), Vec3(2, 2, 0));
    Advance(1.5);
    EXPECT_EQ(t.localPosition(), Vec3(2, 4, 6));  // started from where LocalMoveY left it
}

TEST_F(TweenTransformTest, RotationTakesTheShortWayOrCountsWholeTurnsBeyond360) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        bool relative;
        // Local angles are compared unwrapped: from 350 to 10 the short way is +20, so the end
        // reads 370 and not 10.
        float halfway, end;
    };
    const Case cases[] = {
        {"short way across zero", 350, 10, RotateMode::Shortest, false, 360, 370},
        {"short way back", 10, 350, RotateMode::Shortest, false, 0, -10},
        {"wobble to -10", 0, -10, RotateMode::Shortest, false, -5, -10},
        {"absolute beyond 360", 0, 720, RotateMode::Beyond360, false, 360, 720},
        {"two spins of 300", 30, 2 * 300, RotateMode::Beyond360, true, 330, 630},
        {"one spin of -360", 45, -360, RotateMode::Beyond360, true, -135, -315},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.SetLocalRotation(c.from);
        // A relative target is added to the start angle: 45 with -360 ends at -315 and passes -135
        // halfway.
        Tween::LocalRotate(t, c.to, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Advance(0.5);
        EXPECT_FLOAT_EQ(t.localRotation(), c.halfway);
        Advance(0.5);
        EXPECT_FLOAT_EQ(t.localRotation(), c.end);
    }
}

TEST_F(TweenTransformTest, WorldRotationTurnsTheShortWayFromTheWorldAngle) {
    auto& parent = GameObject::Create("Parent")->transform();
    parent.SetLocalRotation(90);
    t.SetParent(&parent, false);
    t.SetLocalRotation(250);  // 340 in the world
    // From 340 to 20 the short way is +40, so halfway is 360. The world angle reads that as 0,
    // unlike the unwrapped local angle above.
    Tween::Rotate(t, 20, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(t.rotation(), 0, 1e-4);
    Advance(0.5);
    EXPECT_NEAR(t.rotation(), 20, 1e-4);
}

TEST_F(TweenTransformTest, PunchSwingsBothWaysAndEndsExactlyOnTheStartScale) {
    struct Case {
        Vec3 punch;
        float duration;
        int vibrato;
        float elasticity;
    };
    const Case cases[] = {{{0.15f, 0.15f, 0.15f}, 0.4f, 8, 0.6f},
                          {{1.1f, 1.1f, 1.1f}, 0.3f, 10, 1},
                          {{0.2f, 0.2f, 0.2f}, 0.4f, 10, 1}};
    // Differs from a scale of 1 in x and y, so a punch that ended on the default scale would be
    // noticed.
    const Vec3 start{0.7f, 0.7f, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.punch.x);
        t.SetLocalScale(start);
        bool done = false;
        Tween::PunchScale(t, c.punch, c.duration, c.vibrato, c.elasticity).OnComplete([&] {
            done = true;
        });
        float high = start.x, low = start.x;
        // The completion callback is the loop's exit, so the extremes cover the whole punch,
        // including its last frame.
        while (!done) {
            rt.Frame(1.0 / 240);
            high = std::max(high, t.localScale().x);
            low = std::min(low, t.localScale().x);
        }
        EXPECT_EQ(t.localScale(), start);
        // The first swing peaks near a quarter wave in; the first backward one a wave later,
        // damped by the elasticity.
        const float u1 = 0.5f / c.vibrato, u2 = 1.5f / c.vibrato;
        // For the first case u1 = 0.5 / 8 = 0.0625, so the peak is 0.15 * 0.9375 = 0.141. For the
        // dip u2 = 0.1875, giving 0.15 * 0.6 * 0.8125 = 0.073. The 2 % slack covers peaks that
        // fall between two frames.
        EXPECT_NEAR(high - start.x, c.punch.x * (1 - u1), 0.02f * c.punch.x);
        EXPECT_NEAR(start.x - low, c.punch.x * c.elasticity * (1 - u2), 0.02f * c.punch.x);
    }
}

TEST_F(TweenTransformTest, PunchOffsetScalesOnlyTheBackwardSwingsByTheElasticity) {
    const Vec3 punch{1, 2, 0};
    EXPECT_EQ(PunchOffset(punch, 0, 4, 0.5f), Vec3());
    EXPECT_EQ(PunchOffset(punch, 1, 4, 0.5f), Vec3());
    // The wave is sin(vibrato * pi * u), faded by 1 - u. With vibrato 4, u = 0.125 is a quarter
    // turn with 0.875 of the strength left, and u = 0.375 is three quarters with 0.625 left.
    const Vec3 forward = PunchOffset(punch, 0.125f, 4, 0.5f);  // sin = 1
    EXPECT_NEAR(forward.y, 2 * 0.875f, 1e-5);
    const Vec3 backward = PunchOffset(punch, 0.375f, 4, 0.5f);  // sin = -1
    EXPECT_NEAR(backward.y, -2 * 0.5f * 0.625f, 1e-5);
}

TEST_F(TweenTransformTest, ShakeVisitsFadingOffsetsThatTurnBackAndReturnsToTheStart) {
    // 8 x 0.5 s = 4 segments of 0.125 s: three offsets, then home.
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut);
        const Vec3 start{3, 4, 0};
        t.SetLocalPosition(start);
        auto shake = Tween::ShakePosition(t, 0.5f, 10, 8, 45, false, fadeOut);
        std::vector<Vec2> offsets;
        for (int i = 0; i < 3; ++i) {
            Advance(0.125);
            // Measured from the start and not from the origin, since the shake swings around the
            // place where it began.
            offsets.push_back((t.localPosition() - start).xy());
        }
        // Fading runs the strength down evenly from the first offset: 1, 2/3, 1/3.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(offsets[i].Length(), fadeOut ? 10 * (1 - i / 3.0f) : 10, 1e-3f) << i;
        // Begins at 1 because the first heading has no predecessor to turn back from.
        for (int i = 1; i < 3; ++i) {
            // Within 45 degrees of the reverse of the previous heading.
            const float cosine = Vec2::Dot(offsets[i].Normalized(), -offsets[i - 1].Normalized());
            // A larger cosine means a smaller angle, so staying within 45 degrees means at least
            // 0.707.
            EXPECT_GE(cosine, std::cos(45 * kDeg2Rad) - 1e-4f) << i;
        }
        Advance(0.125);
        EXPECT_EQ(t.localPosition(), start);
        EXPECT_FALSE(shake.IsActive());
    }
}

TEST_F(TweenTransformTest, ShakeSnapsToWholeUnitsAndHasAtLeastTwoSegments) {
    t.SetLocalPosition({0.25f, 0, 0});
    // A single segment would go straight home and show no offset at all, hence the minimum of two.
    Tween::ShakePosition(t, 0.1f, 5, 10, 90, true);  // 10 x 0.1 = 1, raised to 2 segments
    Advance(0.0625);
    const Vec3 p = t.localPosition();
    // The position itself is rounded, not the offset: a whole offset added to 0.25 would still
    // leave a fraction.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    // Rounding alone moves the subject by 0.25 at most, so a distance above 1 must come from the
    // shake.
    EXPECT_GT((p - Vec3{0.25f, 0, 0}).Length(), 1.0f);  // still on the way out at 0.0625 s
}

TEST_F(TweenTransformTest, DestroyingTheObjectStopsItsTransformTweensAtOnce) {
    int steps = 0;
    auto tween = Tween::LocalMove(t, {5, 0, 0}, 1).OnUpdate([&] { ++steps; });
    Advance(0.25);
    // From here on t refers to a destroyed object, so the checks below read just the counter, the
    // tween handle and the tween system.
    DestroyImmediate(&t.gameObject());
    Advance(0.25);
    // 16 updates in the first 0.25 s is one per 1/64 s; the second 0.25 s must add none.
    EXPECT_EQ(steps, 16);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
