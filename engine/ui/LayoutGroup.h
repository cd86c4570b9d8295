// The base of the layout groups: they place their active children by sibling index inside their
// rectangle less the padding, aligned as asked. Layouts are rebuilt before every frame's input
// and drawing, or at once through LayoutRebuilder.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // The size that holds every child with the padding and spacing.
    virtual Vec2 PreferredSize() const = 0;

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child by its top-left corner, given from this rectangle's top-left (y down).
    void Place(RectTransform& child, Vec2 fromTopLeft, Vec2 size) const;
    static Vec2 PreferredSizeOf(const RectTransform& child);
    // 0 for left/upper, 0.5 for centre, 1 for right/lower alignment.
    float AlignmentAlong(int axis) const;
};

}  // namespace engine
