/*
 * Turns real frame lengths into scaled time and a count of fixed steps. BeginFrame advances the
 * frame clock, and BeginFixedStep and EndFixedStep bracket a step, during which the facade answers
 * from the fixed clock.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {

int Clock::BeginFrame(double realDelta) {
    // A stall of 2 s counts as a third of a second, for real time too, which bounds the steps a
    // frame can hold.
    unscaledDeltaTime = std::clamp(realDelta, 0.0, kMaxFrameDelta);
    realTime += unscaledDeltaTime;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    ++frameCount;
    fixedAccumulator += deltaTime;
    // A tiny tolerance keeps exact multiples of the step from slipping to the next frame.
    int steps = 0;
    // From an empty accumulator, 0.05 s at scale 1 gives two steps and leaves 0.01 for the next
    // frame.
    while (fixedAccumulator + 1e-9 >= kFixedStep) {
        fixedAccumulator -= kFixedStep;
        ++steps;
    }
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep = true;
    fixedTime += kFixedStep;
}

void Clock::EndFixedStep() {
    inFixedStep = false;
}

void Clock::RestartFixedStepPhase() {
    fixedAccumulator = 0;
    fixedTime = time;
}

namespace {
Clock& clock() {
    return Runtime::Current().clock();
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? Clock::kFixedStep : c.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(clock().timeScale);
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time cannot run backwards.
    clock().timeScale = std::max(0.0f, scale);
}
double Time::time() {
    const Clock& c = clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::unscaledTime() {
    return clock().realTime;
}
double Time::realtimeSinceStartup() {
    return clock().realTime;
}
long long Time::frameCount() {
    return clock().frameCount;
}
bool Time::inFixedStep() {
    return clock().inFixedStep;
}
void Time::RestartFixedStepPhase() {
    Clock& c = clock();
    if (!c.inFixedStep) c.RestartFixedStepPhase();
}

}  // namespace engine
