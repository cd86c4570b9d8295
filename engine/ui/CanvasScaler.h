// Scales a root canvas so that layouts made for the reference resolution fit any screen. Expand
// (the default) takes the smaller of the width and height factors, so that the whole reference
// layout stays on screen whatever its shape and the canvas grows along the longer side; the
// other mode follows the width, the height, or (match between 0 and 1) a blend in log space.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)

public:
    enum class ScreenMatchMode { Expand, MatchWidthOrHeight };

    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // in MatchWidthOrHeight: 0 follows the width, 1 the height

    float ScaleFactorFor(Vec2 screen) const;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
