/*
 * Combines distance functions into new shapes: a shape answers how far a point lies from its edge,
 * and its bounds say where it can cover. The results copy the functions they use, so the source
 * shapes may go away.
 */
#include "content/art/ArtShapes.h"

#include <cmath>

namespace content {

using engine::Rect;
using engine::Shape;
using engine::Vec2;

Shape Star(Vec2 centre, int points, float outer, float inner) {
    const float step = 2 * engine::kPi / points;
    std::vector<Vec2> core;
    Shape star = Shape::Circle(centre, 0);
    auto at = [&](float angle, float radius) {
        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int k = 0; k < points; ++k) {
        // With five points a step is 72 degrees: the first tip is at -90, its inner corners at
        // -126 and -54.
        float tip = -engine::kPi / 2 + step * k;
        Vec2 left = at(tip - step / 2, inner), right = at(tip + step / 2, inner);
        core.push_back(right);
        star = star.Union(Shape::Polygon({left, at(tip, outer), right}));
    }
    return star.Union(Shape::Polygon(core));
}

Shape Moved(const Shape& shape, Vec2 by) {
    Rect b = shape.bounds;
    // Moving a shape means sampling the old one at the point shifted back.
    return {[d = shape.distance, by](Vec2 p) { return d(p - by); },
            {b.x + by.x, b.y + by.y, b.width, b.height}};
}

Shape Intersect(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](Vec2 p) { return std::max(da(p), db(p)); },
            a.bounds};
}

Shape Polyline(const std::vector<Vec2>& points, float thickness) {
    // Needs at least two points; nothing checks for fewer.
    Shape line = Shape::Segment(points[0], points[1], thickness);
    for (std::size_t i = 2; i < points.size(); ++i)
        line = line.Union(Shape::Segment(points[i - 1], points[i], thickness));
    return line;
}

}  // namespace content
