/*
 * Arranges children in one row or column, with a single code path for both directions. Vectors are
 * read through On by axis number, 0 for x and 1 for y, where axis_ is the direction of the line.
 * Arrange first works out all sizes, then shares out or aligns the leftover space, then places the
 * children one after another.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int along = axis_, across = 1 - axis_;
    // Indexed by axis, so along and across pick the matching width or height flag.
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vec2 rectSize = rectTransform().size();
    const Vec2 inner{rectSize.x - padding.left - padding.right,
                     rectSize.y - padding.top - padding.bottom};

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        Vec2 size = child->size(), preferred = PreferredSizeOf(*child);
        if (control[along]) On(size, along) = On(preferred, along);
        if (control[across])
            On(size, across) = expand[across] ? On(inner, across) : On(preferred, across);
        total += On(size, along);
        sizes.push_back(size);
    }
    float extra = On(inner, along) - total;
    // Leftover space is split evenly: 320 inside with two children of 100 and spacing 20 leaves
    // 100, so each grows by 50. Setting extra to 0 then keeps the alignment from using that space
    // again.
    if (control[along] && expand[along] && extra > 0) {
        for (Vec2& s : sizes) On(s, along) += extra / static_cast<float>(sizes.size());
        extra = 0;
    }
    // Offsets run right and down from the top-left corner.
    float pen =
        (along == 0 ? padding.left : padding.top) + std::max(0.0f, extra) * AlignmentAlong(along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 at;
        On(at, along) = pen;
        // Not limited to zero as the offset along the line is: a centred child of 140 in 100
        // starts at -20 and sticks out equally on both sides.
        On(at, across) = (across == 0 ? padding.left : padding.top) +
                         (On(inner, across) - On(sizes[i], across)) * AlignmentAlong(across);
        Place(*children[i], at, sizes[i]);
        pen += On(sizes[i], along) + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LayoutChildren();
    Vec2 size;
    for (RectTransform* child : children) {
        Vec2 s = PreferredSizeOf(*child);
        On(size, axis_) += On(s, axis_);
        // Lengths add up along the line, while across it the largest child decides.
        On(size, 1 - axis_) = std::max(On(size, 1 - axis_), On(s, 1 - axis_));
    }
    // Skipped when empty, since size() - 1 is unsigned and would wrap to a huge number.
    if (!children.empty()) On(size, axis_) += spacing * static_cast<float>(children.size() - 1);
    return size + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace engine
