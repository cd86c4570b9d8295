/*
 * Builds a closed path whose headings swing about half way round from one offset to the next. With
 * three segments and fading it holds four points: zero, full strength, half strength, zero.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vec3> ShakePath(const ShakeSettings& s, std::minstd_rand& random) {
    // The small allowance keeps 10 x 0.3 s at three segments despite float rounding.
    const int segments = std::max(2, static_cast<int>(std::floor(s.vibrato * s.duration + 1e-4f)));
    std::uniform_real_distribution<float> turn(-s.randomness, s.randomness);
    std::uniform_real_distribution<float> firstHeading(0, 360);
    std::vector<Vec3> path{Vec3{}};
    float heading = firstHeading(random);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) heading += 180 + turn(random);
        // At least two segments keep the divisor at 1 or more.
        const float fade = s.fadeOut ? 1 - static_cast<float>(i - 1) / (segments - 1) : 1;
        path.push_back(Vec3{Vec2{s.strength * fade, 0}.Rotated(heading)});
    }
    path.push_back(Vec3{});
    return path;
}

}  // namespace engine
