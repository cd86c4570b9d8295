/*
 * Computes a decaying sine whose factor 1 - u makes the offset vanish at u = 1.
 */
#include "engine/tween/PunchTweener.h"

#include <cmath>

namespace engine {

Vec3 PunchOffset(Vec3 punch, float u, int vibrato, float elasticity) {
    float swing = std::sin(kPi * static_cast<float>(vibrato) * u);
    if (swing < 0) swing *= elasticity;
    return punch * (swing * (1 - u));
}

}  // namespace engine
