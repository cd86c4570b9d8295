/*
 * Checks when coroutine routines run, wait and stop as the runtime steps through frames of fixed
 * length. A test starts a routine on a component, advances time with Frames and looks at a log or
 * a flag that the routine writes. Frame counts stand for time here: 60 frames make one second.
 * Several tests also ask the runtime how many routines are left, to show that ended or stopped
 * ones are released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only gives the routines an owner.
class Host : public Component {
    ENGINE_COMPONENT(Host)
};

class RoutineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    Runtime rt;
    // Declared after rt, since members are built in this order and the object needs a runtime to
    // live in.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    // The lambda stays in a named local because a coroutine reaches its captures through the
    // lambda object. Calling a temporary instead would leave them dangling after the first
    // suspension.
    auto routine = [this]() -> Routine {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
    };
    host->StartRoutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, ARoutineThatEndsInsideItsFirstStepIsOverWhenTheStartReturns) {
    auto routine = [this]() -> Routine {
        log.push_back("only");
        co_return;
    };
    const RoutineHandle handle = host->StartRoutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"only"}));
    EXPECT_FALSE(rt.routines().IsRunning(handle));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitRealSeconds(0.5);
        realDone = true;
    };
    Time::SetTimeScale(0);
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    // 29 frames are about 0.483 s, just short of the wait; the 30th reaches 0.5 s.
    Frames(29);
    EXPECT_FALSE(realDone);
    Frames(1);
    EXPECT_TRUE(realDone);
    Frames(120);
    EXPECT_FALSE(scaledDone);
    Time::SetTimeScale(1);
    // The scaled wait needs its full 30 frames from here, as the frames at scale 0 added nothing
    // to it.
    Frames(30);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, EndOfFrameTwiceSpansTwoRenderedFramesAndUntilWaitsForItsCondition) {
    int ends = 0;
    bool flag = false, untilDone = false;
    auto eof = [&]() -> Routine {
        co_await EndOfFrame();
        ++ends;
        // Must wait for the end of the next frame. If it were met by the frame that has just
        // ended, both counts would come in one frame.
        co_await EndOfFrame();
        ++ends;
    };
    auto until = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        untilDone = true;
    };
    host->StartRoutine(eof());
    host->StartRoutine(until());
    Frames(1);
    EXPECT_EQ(ends, 1);
    Frames(1);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(untilDone);
    flag = true;
    Frames(1);
    EXPECT_TRUE(untilDone);
}

TEST_F(RoutineTest, ConditionKeepsWhatItCapturesUntilTheRoutineEnds) {
    auto flag = std::make_shared<bool>(false);
    // The pointer is a parameter and not a capture, so the coroutine keeps its own copy in its
    // frame.
    auto until = [](std::shared_ptr<bool> raised) -> Routine {
        auto wait = WaitUntil([raised] { return *raised; });
        co_await wait;
    };
    host->StartRoutine(until(flag));
    Frames(1);
    *flag = true;
    Frames(1);
    EXPECT_EQ(rt.routines().Count(), 0u);
    // Only the test's own pointer is left: the parameter and the copy inside the condition went
    // away with the routine.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, NestedRoutineResumesTheCallerWhenItEnds) {
    auto inner = [this]() -> Routine {
        log.push_back("inner start");
        co_await WaitSeconds(0.1);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        // The inner routine starts at once, and the outer one goes on only after it has ended. The
        // 10 frames below are about 0.167 s, enough for the wait of 0.1 s.
        co_await inner();
        log.push_back("outer after");
    };
    host->StartRoutine(outer());
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    host->StartRoutine(ticker());
    host->SetEnabled(false);
    Frames(2);
    // One tick inside the start and one for each of the two frames, although the component is
    // disabled.
    EXPECT_EQ(ticks, 3);
    host->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    host->gameObject().SetActive(true);  // routines are not resumed
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(rt.routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndStopByHandleIsSafe) {
    const tests::LogCapture expected;  // the error line is the point
    auto never = [&]() -> Routine {
        log.push_back("ran");
        co_return;
    };
    host->gameObject().SetActive(false);
    // The handle tests as false, and the body has not run even up to its first suspension.
    EXPECT_FALSE(host->StartRoutine(never()));
    EXPECT_TRUE(log.empty());
    host->gameObject().SetActive(true);

    auto waiting = [&]() -> Routine {
        co_await WaitSeconds(1);
        log.push_back("late");
    };
    RoutineHandle h = host->StartRoutine(waiting());
    host->StopRoutine(h);
    host->StopRoutine(h);   // already ended
    host->StopRoutine({});  // none
    // 1.5 s, well past the wait of 1 s, so a routine that was still alive would have logged by
    // now.
    Frames(90);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsCleanly) {
    auto selfDestruct = [this]() -> Routine {
        co_await NextFrame();
        DestroyImmediate(&host->gameObject());
        log.push_back("after destroy");  // the frame is still alive until it suspends
        co_await NextFrame();
        log.push_back("never");
    };
    host->StartRoutine(selfDestruct());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
    EXPECT_EQ(rt.routines().Count(), 0u);
}

TEST_F(RoutineTest, AnotherComponentCanOwnTheRoutine) {
    auto* partner = GameObject::Create("Partner")->AddComponent<Host>();
    auto cooldown = [&]() -> Routine {
        co_await WaitSeconds(0.1);
        log.push_back("cooled");
    };
    // The component on which the routine is started owns it. Destroying the other object must
    // therefore leave it running, and the log it writes to belongs to the fixture, so it stays
    // valid.
    partner->StartRoutine(cooldown());
    DestroyImmediate(&host->gameObject());
    Frames(10);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
