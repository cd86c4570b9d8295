/*
 * Turns anchors, pivot, anchored position and size delta into the transform's local position, and
 * back again when the transform is moved directly. The setters store their values and end in
 * Apply, which writes the position and goes down to the RectTransform children when the size has
 * changed. OnTransformChanged tells a direct move from Apply's own write by comparing with
 * appliedPosition_.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Apply();
}

// Moves the lower-left corner and keeps the upper-right one, so offsetMax must be read before
// sizeDelta_ changes. With pivot 0.5, position 0 and size delta 100, an offset of -20 gives size
// delta 70 and position 15, and the upper offset stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 max = offsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = v + Vec2::Scale(sizeDelta_, pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = min + Vec2::Scale(sizeDelta_, pivot_);
    Apply();
}

Rect RectTransform::ParentRect() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

// With a parent spanning -100 to 100 and anchors 0.25 and 0.75, low is -50 and high is 50: pivot
// 0.5 refers to 0, pivot 0 to -50.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
    Vec2 low{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
    Vec2 high{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
    return low + Vec2::Scale(high - low, pivot_);
}

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    Vec2 size = Vec2::Scale(p.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Solves rect() for the size delta: a wanted width of 150 under a 200 wide parent with anchors
    // 0 and 1 gives -50.
    SetSizeDelta(size - Vec2::Scale(ParentRect().size(), anchorMax_ - anchorMin_));
}

void RectTransform::Apply() {
    Rect parentRect = ParentRect();
    Vec2 target = AnchorReference(parentRect) + anchoredPosition_;
    // Recorded before the write, so a change notice raised by it finds both positions equal and
    // leaves anchoredPosition_ alone.
    appliedPosition_ = target;
    Vec3 local = localPosition();
    if (local.xy() != target) SetLocalPosition({target.x, target.y, local.z});
    Vec2 size = rect().size();
    if (size == appliedSize_) return;
    appliedSize_ = size;
    for (Transform* child : children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) r->Apply();
}

void RectTransform::OnTransformChanged() {
    Vec2 local = localPosition().xy();
    if (local != appliedPosition_)  // moved through the transform: follow it
        anchoredPosition_ = local - AnchorReference(ParentRect());
    Apply();
}

Quad RectTransform::WorldCorners() const {
    Quad corners = DrawList::RectCorners(rect());
    for (Vec2& c : corners) c = TransformPoint(Vec3{c}).xy();
    return corners;
}

Rect RectTransform::worldRect() const {
    return Rect::Enclosing(WorldCorners());
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, const Camera* /*camera*/,
                                            Vec2& local) const {
    Vec3 scale = lossyScale();
    // The inverse transform has no answer for a flattened axis, so local is left untouched.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    local = InverseTransformPoint(Vec3{screen}).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, nullptr, local) && rect().Contains(local);
}

void RectTransform::Describe(nlohmann::json& out) const {
    Transform::Describe(out);
    out["anchorMin"] = {anchorMin_.x, anchorMin_.y};
    out["anchorMax"] = {anchorMax_.x, anchorMax_.y};
    out["pivot"] = {pivot_.x, pivot_.y};
    out["anchoredPosition"] = {anchoredPosition_.x, anchoredPosition_.y};
    Vec2 s = size();
    out["size"] = {s.x, s.y};
}

}  // namespace engine
