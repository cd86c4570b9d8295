// Easing curves: map a loop's linear progress in [0, 1] to the progress the value shows.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuint,
    InOutSine,
    InBack,
    OutBack,
};

// How far the back eases pull past their ends; this value overshoots by 10%.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Exactly 0 at t <= 0 and 1 at t >= 1, so every tween lands on its end values.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
