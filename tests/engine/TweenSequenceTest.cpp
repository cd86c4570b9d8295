/*
 * Plays sequences in frames of 1/64 s and compares the driven floats and the order of callbacks
 * with a timeline worked out by hand. Track makes the linear tweens placed on that timeline, and
 * Note makes callbacks that append a name to a shared list. Covered are placement, nesting, loops,
 * killing and completing, time mode and links, and the refusal of late or repeated changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/TweenFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class TweenSequenceTest : public TweenFixture {
protected:
    // Shared by every callback from Note, so a test that runs several rounds has to clear it
    // between them.
    std::vector<std::string> events;

    // A float driven linearly to `to`.
    static Tween Track(float& v, float to, float duration) {
        // The getter is called when the track starts to play, not here, so a track continues from
        // whatever value an earlier one left.
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration)
            .SetEase(Ease::Linear);
    }
    TweenCallback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

TEST_F(TweenSequenceTest, CoinFlightTracksPlayInTheirWindows) {
    // Move 0..d; scale joined with delay 0.2d; spin joined at the scale's placement; fade
    // joined there with delay 0.7d.
    const float d = 1.25f;
    float move = 0, scale = 0, spin = 0, fade = 0;
    bool done = false;
    // Join places a track at the start of the one before it, that one's delay included. With d =
    // 1.25, scale runs from 0.25 to 1.25, spin from 0.25 to 1.5, and fade from 0.25 + 0.875 =
    // 1.125 to 1.5.
    auto flight = Sequence::Create()
                      .Append(Track(move, 1, d))
                      .Join(Track(scale, 1, 0.8f * d).SetDelay(0.2f * d))
                      .Join(Track(spin, 1, d))
                      .Join(Track(fade, 1, 0.3f * d).SetDelay(0.7f * d))
                      .OnComplete([&] { done = true; });
    struct Window {
        const char* name;
        const float* value;
        double from, to;
    };
    const Window windows[] = {{"move", &move, 0, d},
                              {"scale", &scale, 0.2 * d, d},
                              {"spin", &spin, 0.2 * d, 1.2 * d},
                              {"fade", &fade, 0.9 * d, 1.2 * d}};
    double now = 0;
    // The last two times are one frame apart, to catch a sequence that completes a frame early.
    for (double t : {0.125, 0.25, 0.5, 0.875, 1.0, 1.125, 1.25, 1.375, 1.5 - kStep, 1.5}) {
        Advance(t - now);
        now = t;
        for (const auto& w : windows) {
            // Linear progress through the window, held at 0 before it opens and at 1 after it
            // closes.
            const double expected = std::clamp((t - w.from) / (w.to - w.from), 0.0, 1.0);
            EXPECT_NEAR(*w.value, expected, 1e-5) << w.name << " at " << t;
        }
        EXPECT_EQ(done, t >= 1.5) << t;
    }
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(TweenSequenceTest, TracksStartFromTheValueTheyFindAndIntervalsAndCallbacksTakeTheirPlace) {
    float x = 0, y = 0;
    // The timeline: x goes to 1 in the first second and to 3 in the next, the interval lasts until
    // 2.5, and "end" sits there. The two inserted items take absolute times and do not push back
    // what is appended after them.
    auto seq = Sequence::Create()
                   .Append(Track(x, 1, 1))
                   .Append(Track(x, 3, 1))  // made while x was 0; starts from 1
                   .Insert(0.5f, Track(y, 1, 0.5f))
                   .InsertCallback(0.25f, Note("quarter"))
                   .AppendInterval(0.5f)
                   .AppendCallback(Note("end"))
                   .OnComplete(Note("complete"));
    Advance(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter"}));
    // Now at 0.75, halfway through y's window of 0.5 to 1.
    Advance(0.5);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Advance(0.75);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 1);
    // Now at 2.25, inside the interval: x has arrived, yet "end" must not have fired.
    Advance(0.75);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_EQ(events.size(), 1u);
    Advance(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, NestedSequencePlaysAtItsPlacementWithItsOwnTiming) {
    float a = 0, b = 0, c = 0;
    auto inner = Sequence::Create()
                     .Append(Track(b, 1, 0.5f))
                     .AppendCallback(Note("inner callback"))
                     .Append(Track(c, 1, 0.5f))
                     .OnComplete(Note("inner done"));
    // The inner sequence begins at 1, so b runs from 1 to 1.5, the inner callback fires at 1.5 and
    // c runs from 1.5 to 2. Both sequences finish at 2, the inner one reporting first.
    Sequence::Create().Append(Track(a, 1, 1)).Append(inner).OnComplete(Note("outer done"));
    Advance(1.25);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0);
    Advance(0.5);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner callback"}));
    Advance(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"inner callback", "inner done", "outer done"}));
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheCapturedStartAndYoyoLoopsPlayBack) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(type == LoopType::Yoyo ? "yoyo" : "restart");
        events.clear();
        float x = 5, y = 0;
        // One pass lasts two seconds, so two loops end at 4.
        auto seq = Sequence::Create()
                       .Append(Track(x, 6, 1))
                       .AppendCallback(Note("middle"))
                       .Append(Track(y, 1, 1))
                       .SetLoops(2, type)
                       .OnComplete(Note("complete"));
        Advance(2.5);  // half way through the second loop
        if (type == LoopType::Restart) {
            // The second pass starts again from the captured 5, not from the 6 that the first one
            // reached, and y is back at 0 until its turn.
            EXPECT_FLOAT_EQ(x, 5.5f);
            EXPECT_EQ(y, 0);
        } else {
            // The way back plays y first: half a second into it y has fallen from 1 to 0.5, and x
            // has not begun to return.
            EXPECT_FLOAT_EQ(x, 6);
            EXPECT_FLOAT_EQ(y, 0.5f);
        }
        Advance(1.5);
        EXPECT_FLOAT_EQ(x, type == LoopType::Restart ? 6 : 5);
        EXPECT_FLOAT_EQ(y, type == LoopType::Restart ? 1 : 0);
        // Callbacks fire on forward passes only.
        const int middles = type == LoopType::Restart ? 2 : 1;
        EXPECT_EQ(std::count(events.begin(), events.end(), "middle"), middles);
        EXPECT_EQ(events.back(), "complete");
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(TweenSequenceTest, AnEndlessTrackKeepsTheSequenceRunningForever) {
    float x = 0, pulse = 0;
    bool done = false;
    auto seq = Sequence::Create()
                   .Append(Track(x, 1, 1))
                   .Join(Track(pulse, 1, 0.5f).SetLoops(-1, LoopType::Yoyo))
                   .OnComplete([&] { done = true; });
    Advance(10.25);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(pulse, 0.5f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenSequenceTest, ACallbackMayKillItsOwnSequenceWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        events.clear();
        float x = 0, y = 0;
        // Declared first because the callback captures it by reference; it is assigned before a
        // frame can run the callback.
        Sequence seq;
        seq = Sequence::Create()
                  .Append(Track(x, 1, 1))
                  .AppendCallback([&] { seq.Kill(complete); })
                  .AppendCallback(Note("after the kill"))
                  .Append(Track(y, 1, 1).OnComplete(Note("y done")))
                  .OnComplete(Note("complete"));
        Advance(1.5);
        EXPECT_FLOAT_EQ(x, 1);
        EXPECT_FALSE(seq.IsActive());
        // Completing from inside the callback still plays everything placed after it, in order; a
        // plain kill drops all of it.
        if (complete) {
            EXPECT_FLOAT_EQ(y, 1);
            EXPECT_EQ(events, (std::vector<std::string>{"after the kill", "y done", "complete"}));
        } else {
            EXPECT_EQ(y, 0);
            EXPECT_TRUE(events.empty());
        }
        // Nothing may fire a second time, or late, once the sequence is dead.
        Advance(1);
        EXPECT_EQ(events.size(), complete ? 3u : 0u);
    }
}

TEST_F(TweenSequenceTest, CompletingFromOutsideRunsTheRemainingTracksAndCallbacks) {
    float x = 0, y = 0;
    auto seq = Sequence::Create()
                   .Append(Track(x, 1, 1))
                   .AppendCallback(Note("between"))
                   .Append(Track(y, 2, 1))
                   .OnComplete(Note("complete"));
    Advance(0.5);
    // Killed halfway through the first track: x jumps to its end, the callback fires and y plays
    // to 2 before the sequence reports completion.
    seq.Kill(true);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"between", "complete"}));
}

TEST_F(TweenSequenceTest, TheSequencesUpdateModeAndLinkApplyToTheWholeTimeline) {
    auto* owner = GameObject::Create("Owner");
    float x = 0, y = 0;
    auto seq = Sequence::Create()
                   .Append(Track(x, 1, 1))
                   .Append(Track(y, 1, 1))
                   .SetUpdate(UpdateMode::Real)
                   .SetLink(owner);
    // With scaled time stopped, only the real-time mode set on the sequence can move its tracks,
    // which set no mode themselves.
    Time::SetTimeScale(0);
    Advance(1.5);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Destroy(owner);
    // The destruction takes effect at the end of this frame, so y gains one more step, 0.5 + 1/64,
    // and the following 0.25 s add nothing.
    rt.Frame(kStep);
    Advance(0.25);
    EXPECT_FLOAT_EQ(y, static_cast<float>(0.5 + kStep));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, AStartedSequenceOrANestedTweenCannotBeChangedOrReused) {
    tests::LogCapture capture;
    float x = 0;
    auto track = Track(x, 1, 1);
    auto seq = Sequence::Create().Append(track);
    // The refused track stays with the first sequence and is not played twice.
    auto other = Sequence::Create().Append(track);  // already nested: refused
    seq.Append(seq);                                // itself: refused
    // One frame is enough to count as started.
    rt.Frame(kStep);
    seq.AppendCallback(Note("late"));  // started: refused
    Advance(1);
    // The refusals leave the sequence intact: x still plays to its end and the late callback never
    // runs.
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "Only a tween that has not started and is in no sequence can be nested.",
                  "Only a tween that has not started and is in no sequence can be nested.",
                  "A sequence cannot change once it has started."}));
}

}  // namespace
