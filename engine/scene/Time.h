// The clocks: scaled and unscaled frame time, the time scale, the fixed step, game time and real
// time since start-up. Read through the static facade; the runtime advances them.
#pragma once

namespace engine {

struct Clock {
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    double realTime = 0;   // unscaled seconds since start-up
    double time = 0;       // scaled seconds, sampled at frame start
    double fixedTime = 0;  // scaled seconds of the fixed-step clock
    double deltaTime = 0;  // scaled frame time
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedAccumulator = 0;
    long long frameCount = 0;
    bool inFixedStep = false;

    // Starts a frame of the given real length; returns how many fixed steps it holds.
    int BeginFrame(double realDelta);
    void BeginFixedStep();
    void EndFixedStep();
    // The fixed-step clock catches up with the frame clock and the next step falls one whole
    // step from now, whatever the frames before left in the accumulator.
    void RestartFixedStepPhase();
};

class Time {
public:
    // Scaled frame time; inside fixed steps the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedStep); }
    // Scaled seconds since start-up; inside fixed steps and contact callbacks the fixed clock.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static long long frameCount();
    static bool inFixedStep();
    // From now on fixed steps fall at the same moments relative to this call, whatever the frames
    // before: a simulation started here replays alike on the simulated clock. Outside fixed steps.
    static void RestartFixedStepPhase();
};

}  // namespace engine
