/*
 * Holds the screen facts that the backend publishes through Set and other code reads back. The
 * sleep setting goes the other way: SetSleepTimeout stores it and passes it to the handler the
 * backend registered.
 */
#include "engine/platform/Screen.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    std::function<void(SleepTimeout)> onSleepChanged;
};

ScreenState& state() {
    static PerRun<ScreenState> s;
    return *s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
Rect Screen::safeArea() {
    return state().safeArea;
}
SleepTimeout Screen::sleepTimeout() {
    return state().sleep;
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    ScreenState& s = state();
    s.sleep = timeout;
    // Called even when the value is unchanged, and after storing it, so a handler reading
    // sleepTimeout sees the new one.
    if (s.onSleepChanged) s.onSleepChanged(timeout);
}

void Screen::Set(int width, int height, Rect safeArea) {
    ScreenState& s = state();
    s.width = width;
    s.height = height;
    s.safeArea = safeArea;
}

void Screen::OnSleepTimeoutChanged(std::function<void(SleepTimeout)> handler) {
    state().onSleepChanged = std::move(handler);
}

}  // namespace engine
