// A world axis-aligned box: centre and size.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec2 center;
    Vec2 size;

    // Centre (1, 0) with size (4, 2) spans (-1, -1) to (3, 1).
    constexpr Vec2 extents() const { return size * 0.5f; }
    constexpr Vec2 min() const { return center - extents(); }
    constexpr Vec2 max() const { return center + extents(); }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    // lo must not exceed hi on either axis: a negative size makes Contains false for every point.
    static constexpr Bounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine
