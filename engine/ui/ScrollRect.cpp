/*
 * Scrolls by moving the content's anchored position, measuring everything in the viewport's space.
 * Drags, the wheel and the normalised setters work out a shift there and hand it to MoveContent,
 * which converts it to the space of the content's parent. Clamp then pulls the content back into
 * range after each drag or wheel step, and again in every LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform& ScrollRect::View() const {
    // The cast is unchecked: without a viewport, this object's own transform has to be a
    // RectTransform.
    return viewport ? *viewport : static_cast<RectTransform&>(transform());
}

// Callers check content first, as it is dereferenced here. Going through the world corners lets
// content and viewport differ in scale or rotation; rotated content counts by its bounding
// interval.
void ScrollRect::Extents(int axis, float& contentMin, float& contentSize, float& viewMin,
                         float& viewSize) const {
    const RectTransform& view = View();
    Quad corners = content->WorldCorners();
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 c : corners) {
        float v = Axis(view.InverseTransformPoint(Vec3{c}).xy(), axis);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    Rect r = view.rect();
    contentMin = lo;
    contentSize = hi - lo;
    viewMin = axis == 0 ? r.xMin() : r.yMin();
    viewSize = axis == 0 ? r.width : r.height;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    float contentMin, contentSize, viewMin, viewSize;
    Extents(axis, contentMin, contentSize, viewMin, viewSize);
    float hidden = contentSize - viewSize;
    // Nothing is hidden, so there is no range to divide by; the answer is one of the two ends.
    if (hidden <= 0.001f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With a 100 high view starting at -50 and content 300 high, 200 is hidden: content starting
    // at -50 gives 0, at -250 gives 1.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content) return;
    float contentMin, contentSize, viewMin, viewSize;
    Extents(axis, contentMin, contentSize, viewMin, viewSize);
    float hidden = std::max(0.0f, contentSize - viewSize);
    float wantedMin = viewMin - Clamp01(value) * hidden;
    Vec2 delta = axis == 0 ? Vec2{wantedMin - contentMin, 0} : Vec2{0, wantedMin - contentMin};
    MoveContent(delta);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
    if (!content) return;
    // The delta is in the viewport's space; the content moves in its parent's.
    const RectTransform& view = View();
    Vec2 worldDelta = view.TransformDirection(viewDelta);
    // Scale is applied by hand next to the direction conversions: with view and parent both at
    // scale 2, a shift of 10 becomes 20 in the world and 10 again in the parent.
    Vec3 scale = view.lossyScale();
    worldDelta = {worldDelta.x * scale.x, worldDelta.y * scale.y};
    Transform* parent = content->parent();
    Vec2 local = parent ? parent->InverseTransformDirection(worldDelta) : worldDelta;
    Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
    local = {local.x / parentScale.x, local.y / parentScale.y};
    content->SetAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::Clamp() {
    if (!content) return;
    for (int axis = 0; axis < 2; ++axis) {
        float contentMin, contentSize, viewMin, viewSize;
        Extents(axis, contentMin, contentSize, viewMin, viewSize);
        float hidden = contentSize - viewSize;
        // Larger content may start anywhere from viewMin - hidden to viewMin. Smaller content goes
        // left or top: 40 high in a view from -50 to 50, it starts at 10 and ends at 50.
        float target = hidden > 0  ? std::clamp(contentMin, viewMin - hidden, viewMin)
                       : axis == 0 ? viewMin
                                   : viewMin + viewSize - contentSize;
        // This runs every frame, so differences of rounding size do not rewrite the position.
        if (std::fabs(target - contentMin) < 0.01f) continue;
        MoveContent(axis == 0 ? Vec2{target - contentMin, 0} : Vec2{0, target - contentMin});
    }
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vec3 scale = View().lossyScale();
    Vec2 delta = View().InverseTransformDirection(e.delta);
    // Screen pixels become viewport units: at scale 2, a drag of 20 pixels moves the content by
    // 10. An axis that is switched off gets no movement.
    delta = {horizontal ? delta.x / scale.x : 0, vertical ? delta.y / scale.y : 0};
    MoveContent(delta);
    Clamp();
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    // The wheel moves the view: up shows what is above, so the content goes down.
    Vec2 delta = vertical ? Vec2{0, -e.scrollDelta * scrollSensitivity}
                          : Vec2{-e.scrollDelta * scrollSensitivity, 0};
    MoveContent(delta);
    Clamp();
}

void ScrollRect::Describe(nlohmann::json& out) const {
    out["verticalNormalizedPosition"] = verticalNormalizedPosition();
}

}  // namespace engine
