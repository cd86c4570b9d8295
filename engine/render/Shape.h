// Vector shapes as signed distance fields (negative inside, in pixels), so that one fill routine
// anti-aliases every outline and a wide softness turns any shape into its own soft shadow.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;  // where the shape may cover pixels

    static Shape RoundedRect(Rect rect, float radius);
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Ring(Vec2 centre, float radius, float thickness);
    // A thick line with round caps.
    static Shape Segment(Vec2 a, Vec2 b, float thickness);
    // A convex polygon, corners in either winding, optionally with rounded corners.
    static Shape Polygon(std::vector<Vec2> corners, float cornerRadius = 0);

    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // Grows (or with a negative amount shrinks) the outline.
    Shape Inflate(float amount) const;
};

}  // namespace engine
