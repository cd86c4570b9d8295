/*
 * Settles the column count first, derives the rows from it, and places every child in a cell of
 * the same size. Arrange and PreferredSize share Columns, so they agree on the wrapping.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::Columns(std::size_t childCount) const {
    const int n = std::max<int>(1, static_cast<int>(childCount));
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount:
            // Divides rounding up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
            return (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        case Constraint::Flexible:
            break;
    }
    float width = rectTransform().size().x - padding.left - padding.right;
    // One spacing is added to the width because n cells have only n - 1 gaps. A width of 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, n);
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int columns = Columns(children.size());
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    // With fewer children than columns, only the occupied columns count towards the block that
    // gets aligned.
    const int usedColumns = std::min<int>(columns, static_cast<int>(children.size()));
    const Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                     rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 rectSize = rectTransform().size();
    const Vec2 inner{rectSize.x - padding.left - padding.right,
                     rectSize.y - padding.top - padding.bottom};
    // A block larger than the inner area gets no offset, so it overflows right and down instead of
    // moving past the top-left padding.
    const Vec2 start{padding.left + std::max(0.0f, inner.x - block.x) * AlignmentAlong(0),
                     padding.top + std::max(0.0f, inner.y - block.y) * AlignmentAlong(1)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i],
              start + Vec2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)},
              cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const std::size_t n = LayoutChildren().size();
    // In Flexible mode this depends on the current width, and so does the preferred height.
    const int columns = Columns(n);
    const int rows = n == 0 ? 0 : (static_cast<int>(n) + columns - 1) / columns;
    return {padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

}  // namespace engine
