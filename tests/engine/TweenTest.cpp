/*
 * Checks single tweens frame by frame: when they read their start value, how delays, loops, easing
 * and time scale shape them, and what ends them. Tweens are made through handles and advance only
 * when the runtime runs a frame, so each test sets one up, advances by a known time and compares
 * the value with one worked out by hand. The later tests end tweens from outside, through a
 * destroyed object, by target, and from callbacks in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/TweenFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, FirstUpdateComesInTheFrameItWasMadeAndTheDefaultEaseIsOutQuad) {
    float x = 0;
    Tween::To([&] { return x; }, [&](float v) { x = v; }, 8, 1);
    EXPECT_EQ(x, 0);
    rt.Frame(kStep);
    EXPECT_NEAR(x, 8 * EvaluateEase(Ease::OutQuad, kStep), 1e-5);
    // Brings the total to exactly 0.5 s, counting the frame above.
    Advance(0.5 - kStep);
    EXPECT_NEAR(x, 6, 1e-5);  // OutQuad(0.5) = 0.75
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndRelativeEndsAddToIt) {
    float x = 0;
    auto tween = Unit(x).SetDelay(0.5f).SetRelative();
    Advance(0.25);
    x = 3;  // moved by something else during the delay
    // The delay ends at 0.5 and half of the one-second tween follows: 3 + 0.5 = 3.5, on the way to
    // 3 + 1 = 4. An absolute end would give 2 here, and a start read at creation 0.5.
    Advance(0.25 + 0.5);
    EXPECT_FLOAT_EQ(x, 3.5f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, YoyoLoopsAlternateDirectionSoTheParityOfTheCountDecidesTheEnd) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // Two yoyo legs come back to 0 and three end at 1, while a restart loop ends at 1 whatever the
    // count.
    const Case cases[] = {
        {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {2, LoopType::Restart, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        float x = 0;
        int completions = 0;
        auto tween = Unit(x).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Advance(1.25);
        // A quarter into the second loop, yoyo is on its way back at 1 - 0.25 and restart on its
        // way up again at 0.25.
        EXPECT_FLOAT_EQ(x, c.type == LoopType::Yoyo ? 0.75f : 0.25f);
        // Runs to half a second past the last loop, so a second completion would be counted.
        Advance(c.loops - 1.25 + 0.5);
        EXPECT_FLOAT_EQ(x, c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthForeverAndPlaysItsEaseBackwardsOnReturn) {
    float x = 0;
    auto tween = Unit(x).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutQuad);
    const double times[] = {0.25, 1.25, 2.25, 3.25, 10.25, 11.25};
    double now = 0;
    for (double t : times) {
        Advance(t - now);
        now = t;
        // Legs last one second, so an odd whole part of the time means a return leg.
        const bool back = static_cast<long>(t) % 2 == 1;
        // A return leg is the forward leg in reverse: at 0.25 into it the value is OutQuad(0.75).
        EXPECT_FLOAT_EQ(x, EvaluateEase(Ease::OutQuad, back ? 0.75f : 0.25f)) << t;
    }
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueOrCompletesAndAnEndlessLoopKeepsItsValueWhenCompleted) {
    struct Case {
        const char* name;
        int loops;
        bool complete;
        float value;
        int completions;
    };
    // The values at a quarter of the way from 0 to 10. Completing jumps to the end of the last
    // loop, which for a yoyo pair is back at 0. An endless loop has no such end, so it keeps 2.5
    // but still reports completion.
    const Case cases[] = {
        {"kill", 1, false, 2.5f, 0},
        {"complete", 1, true, 10, 1},
        {"complete a yoyo pair", 2, true, 0, 1},
        {"kill endless", -1, false, 2.5f, 0},
        {"complete endless", -1, true, 2.5f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0;
        int completions = 0, steps = 0;
        auto tween = Tween::To([&] { return x; }, [&](float v) { x = v; }, 10, 1)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, LoopType::Yoyo)
                         .OnUpdate([&] { ++steps; })
                         .OnComplete([&] { ++completions; });
        Advance(0.25);
        tween.Kill(c.complete);
        EXPECT_FLOAT_EQ(x, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween.IsActive());
        // Read after the kill, so a step made by completing is included and only later ones would
        // show.
        const int stepsAtKill = steps;
        Advance(1);
        EXPECT_EQ(steps, stepsAtKill);
        EXPECT_FLOAT_EQ(x, c.value);
        tween.Kill(true);  // a dead tween stays dead
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroWhileScaledOnesStand) {
    float scaled = 0, real = 0;
    Unit(scaled);
    auto realTween = Unit(real).SetUpdate(UpdateMode::Real);
    Time::SetTimeScale(0);
    Advance(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_FALSE(realTween.IsActive());
    // The scaled tween has stood at 0 all along, so 0.25 s at double speed brings it to 0.5.
    Time::SetTimeScale(2);
    Advance(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, NumberTweenHandsEveryStepItsValueAndCompletesOnTheLast) {
    std::vector<float> values;
    std::vector<std::string> events;
    Tween::Number(0, 5, 1, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .OnUpdate([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("done"); });
    // Four frames of 0.25 s finish the tween; the two extra ones show that nothing follows "done".
    for (int i = 0; i < 6; ++i) rt.Frame(0.25);
    EXPECT_EQ(values, (std::vector<float>{1.25f, 2.5f, 3.75f, 5}));
    EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "step", "step", "done"}));
    // What a counter label shows: the caller rounds half to even.
    std::vector<float> shown;
    // 2.5 is the telling value: it shows as 2, where rounding half up would give 3.
    for (float v : values) shown.push_back(std::nearbyint(v));
    EXPECT_EQ(shown, (std::vector<float>{1, 2, 4, 5}));
}

// A component to tween that can be destroyed while the tween still runs.
class Label : public Component {
    ENGINE_COMPONENT(Label)
public:
    float text = 0;
};

TEST_F(TweenTest, DestroyedTargetOrLinkKillsTheTweenSilently) {
    // The tween has both a target and a link on separate objects, and each round destroys only one
    // of them.
    for (bool byLink : {false, true}) {
        SCOPED_TRACE(byLink ? "link" : "target");
        auto* label = GameObject::Create("Label")->AddComponent<Label>();
        auto* owner = GameObject::Create("Owner");
        int steps = 0, completions = 0;
        auto tween = Tween::Number(0, 100, 1, [&](float v) { label->text = v; })
                         .SetTarget(label)
                         .SetLink(owner)
                         .OnUpdate([&] { ++steps; })
                         .OnComplete([&] { ++completions; });
        Advance(0.25);
        // 0.25 s at 64 frames a second.
        ASSERT_EQ(steps, 16);
        // Refs read as null once their object is destroyed, which lets the cleanup below find the
        // one that is left.
        Ref<GameObject> labelObject = &label->gameObject(), ownerObject = owner;
        Destroy(byLink ? owner : labelObject.Get());
        rt.Frame(kStep);  // destruction takes effect at the end of this frame
        EXPECT_EQ(steps, 17);
        // A step after this point would write through the label pointer, which dangles in the
        // target round.
        Advance(1);
        EXPECT_EQ(steps, 17);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(tween.IsActive());
        tween.Kill(true);  // completing cannot bring it back
        EXPECT_EQ(completions, 0);
        for (GameObject* left : {labelObject.Get(), ownerObject.Get()})
            if (left) DestroyImmediate(left);
    }
}

TEST_F(TweenTest, KillTargetKillsThatTargetsTweensEvenInsideSequencesAndSparesTheRest) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        auto* a = GameObject::Create("A");
        auto* b = GameObject::Create("B");
        Transform &ta = a->transform(), &tb = b->transform();
        int aDone = 0;
        // The transform is the target, so KillTarget on it finds this tween and also the rotation
        // nested in the sequence, hence the count of 2.
        Tween::LocalMove(ta, {4, 0, 0}, 1).OnComplete([&] { ++aDone; });
        Tween::Scale(tb, 2, 1);
        auto seq = Sequence::Create()
                       .Append(Tween::LocalRotate(ta, 90, 1).OnComplete([&] { ++aDone; }))
                       .Join(Tween::LocalMoveY(tb, 3, 1).SetEase(Ease::Linear));
        Advance(0.5);
        EXPECT_EQ(Tween::KillTarget(ta, complete), 2);
        // Read after the kill: without completion these are mid-tween values, and the checks below
        // need only that they stay put.
        const Vec3 aPosition = ta.localPosition();
        const float aRotation = ta.localRotation();
        EXPECT_EQ(aDone, complete ? 2 : 0);
        if (complete) {
            EXPECT_EQ(aPosition, Vec3(4, 0, 0));
        }
        Advance(0.25);
        EXPECT_EQ(ta.localPosition(), aPosition);
        EXPECT_EQ(ta.localRotation(), aRotation);
        // Three quarters of the way to 3.
        EXPECT_FLOAT_EQ(tb.localPosition().y, 2.25f);  // the sequence plays on without it
        EXPECT_TRUE(seq.IsActive());
        Advance(0.25);
        EXPECT_EQ(tb.localScale(), Vec3(2, 2, 2));
        // Nothing is left to kill on this target, whether its tweens were completed or just
        // stopped.
        EXPECT_EQ(Tween::KillTarget(ta), 0);
        DestroyImmediate(a);
        DestroyImmediate(b);
    }
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringThePass) {
    float x = 0, y = 0, z = 0;
    Tween victim, late;
    // Made first so that it comes before the victim in the pass. Its delay puts its first step in
    // the frame that ends at 0.25. The victim and late handles are captured by reference and
    // filled in afterwards.
    Unit(x).SetDelay(0.25f).OnUpdate([&] {
        victim.Kill();
        // OnUpdate runs on every step, so without this check each frame would start another tween.
        if (!late.IsActive()) late = Unit(z);  // joins after the pass
    });
    victim = Unit(y);  // after the killer in the pass
    Advance(0.25 - kStep);
    rt.Frame(kStep);
    EXPECT_FLOAT_EQ(y, static_cast<float>(0.25 - kStep));  // killed before its turn came
    EXPECT_EQ(z, 0);                                       // starts with the next frame
    rt.Frame(kStep);
    EXPECT_FLOAT_EQ(z, static_cast<float>(kStep));
    // The killer and the late tween; the victim is no longer counted.
    EXPECT_EQ(tweens.ActiveCount(), 2u);
}

TEST_F(TweenTest, ATweenMayCompleteItselfFromItsOwnStep) {
    float x = 0;
    int completions = 0;
    Tween self;
    self = Unit(x)
               .OnUpdate([&] {
                   // First true at 13/64, about 0.203. The tween is then in the middle of its own
                   // step, and must still reach 1 and report completion once.
                   if (x > 0.2f) self.Kill(true);
               })
               .OnComplete([&] { ++completions; });
    Advance(0.5);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, WithoutATweenSystemTweensAreRefusedAndHandlesStayInactive) {
    tests::LogCapture capture;
    // The fixture's runtime and its tween system are still alive, but new tweens are made against
    // this one, which has no such system.
    Runtime bare;
    float x = 0;
    auto tween = Unit(x);
    EXPECT_FALSE(tween.IsActive());
    // Calls on an inactive handle do nothing: x keeps its value and the log holds only the error
    // from making the tween.
    tween.SetDelay(1).Kill(true);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "Tweens need a TweenSystem in the running engine; this one will not play."}));
}

}  // namespace
