/*
 * Supplies what the concrete groups share: which children take part, what size they prefer, and
 * how a top-left offset becomes an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        // Inactive children and those with an enabled, ignoring LayoutElement leave no gap; the
        // rest keep sibling order.
        if (!rt || !rt->gameObject().activeSelf()) continue;
        auto* element = rt->GetComponent<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const {
    // Both anchors sit on the parent's top-left corner, so sizeDelta is the size itself. Setters
    // run only when a value differs.
    if (child.anchorMin() != Vec2{0, 1} || child.anchorMax() != Vec2{0, 1})
        child.SetAnchors({0, 1}, {0, 1});
    if (child.sizeDelta() != size) child.SetSizeDelta(size);
    Vec2 pivot = child.pivot();
    // The offset runs down but anchored y runs up. Size (100, 40), centred pivot and offset (10,
    // 20) give (60, -40).
    Vec2 position{fromTopLeft.x + pivot.x * size.x, -fromTopLeft.y - (1 - pivot.y) * size.y};
    if (child.anchoredPosition() != position) child.SetAnchoredPosition(position);
}

Vec2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    Vec2 size = child.size();
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The anchors count row by row in threes: value 5 gives 1 across and 0.5 down.
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

}  // namespace engine
