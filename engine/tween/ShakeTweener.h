// Jolts a Vec3 property through a fixed path of random offsets around its start value and back.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

struct ShakeSettings {
    float duration = 0;
    float strength = 0;
    int vibrato = 10;
    float randomness = 90;  // degrees
    bool snapping = false;
    bool fadeOut = true;
};

// The offsets the path passes through, the start (zero) at both ends: max(2, vibrato * duration)
// equal segments; each offset heads within randomness degrees of the reverse of the one before.
std::vector<Vec3> ShakePath(const ShakeSettings& settings, std::minstd_rand& random);

template <class Property>
class ShakeTweener final : public TweenCore {
public:
    ShakeTweener(Property property, const ShakeSettings& settings, std::vector<Vec3> path)
        : property_(std::move(property)), path_(std::move(path)), snapping_(settings.snapping) {
        duration = settings.duration;
        ease = Ease::Linear;
    }

private:
    void Begin() override { start_ = property_.Get(); }
    void Render(int loop, double loopTime, bool) override {
        const float segments = static_cast<float>(path_.size() - 1);
        const float along = Progress(loop, loopTime) * segments;
        const auto i = static_cast<std::size_t>(std::clamp(along, 0.0f, segments - 1));
        const float t = along - static_cast<float>(i);
        // The offset first, so the end lands exactly on the start value.
        Vec3 value = start_ + (path_[i] + (path_[i + 1] - path_[i]) * t);
        if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
        property_.Set(value);
    }

    Property property_;
    std::vector<Vec3> path_;
    bool snapping_;
    Vec3 start_;
};

}  // namespace engine
