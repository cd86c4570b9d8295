// The screen: size in pixels and the safe area (origin bottom-left), refreshed every frame by
// the platform backend, and whether the device may sleep.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static SleepTimeout sleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);

    // Called by the platform backend.
    static void Set(int width, int height, Rect safeArea);
    static void OnSleepTimeoutChanged(std::function<void(SleepTimeout)> handler);
};

}  // namespace engine
