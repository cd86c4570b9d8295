// Keeps one screen rectangle inside the device's safe area (clear of notches, rounded corners
// and system bars), inset further by a margin of its own. Fitted when it starts and again in
// any frame in which the safe area has changed (the device turned).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class SafeAreaHandler : public engine::Component {
    ENGINE_COMPONENT(SafeAreaHandler)

public:
    struct Margin {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    bool applyOnStart = true;
    // In canvas units: the inset in pixels is the margin divided by the canvas scale factor.
    Margin safeAreaMargin;
    engine::Ref<engine::RectTransform> rectTransform;  // this object's own when not set
    engine::Ref<engine::Canvas> canvas;                // the nearest one above when not set

    void Awake() override;
    void Start() override;
    void Update() override;

    void ApplySafeArea();
    engine::Rect LastSafeArea() const { return lastSafeArea; }

    void Describe(nlohmann::json& out) const override;

private:
    engine::Rect lastSafeArea;
};
