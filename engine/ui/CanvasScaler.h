// Scales a root canvas so that layouts made for the reference resolution fit any screen: the
// factor follows the width, the height, or (match between 0 and 1) a blend of both in log space.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)

public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

    float ScaleFactorFor(Vec2 screen) const;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
