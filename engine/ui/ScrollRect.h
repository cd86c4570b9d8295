// A scroll view: its content rectangle moves inside the viewport under drags and the wheel,
// kept within the content's extent. The vertical normalised position is 0 at the bottom (the
// newest line of a log) and 1 at the top.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
    ENGINE_COMPONENT(ScrollRect)

public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 60;  // canvas units per wheel step

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    void OnDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    void LateUpdate() override { Clamp(); }
    void Describe(nlohmann::json& out) const override;

private:
    RectTransform& View() const;
    // The content's and the viewport's extents on one axis, in the viewport's space.
    void Extents(int axis, float& contentMin, float& contentSize, float& viewMin,
                 float& viewSize) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void MoveContent(Vec2 viewDelta);
    // Keeps the content covering the viewport (or at its top-left when smaller).
    void Clamp();
};

}  // namespace engine
