/*
 * Builds shapes as a distance function paired with a bounding box. The lambdas capture their
 * geometry by value, so a shape does not depend on the arguments it was made from. Union, Subtract
 * and Inflate wrap copies of existing functions and leave their operands unchanged, so each
 * combination adds calls to every sample.
 */
#include "engine/render/Shape.h"

namespace engine {
namespace {

Rect Grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect Enclose(Rect a, Rect b) {
    float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Projects p onto the line and clamps to the ends, which gives thick segments their round caps.
// When a and b coincide, t is 0 and the result is the distance to that point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = ab.SqrLength() > 0 ? Clamp01(Vec2::Dot(p - a, ab) / ab.SqrLength()) : 0;
    return Vec2::Distance(p, a + ab * t);
}

}  // namespace

Shape Shape::RoundedRect(Rect rect, float radius) {
    // Capped at half the shorter side, so half cannot go negative: 100 x 20 with radius 30 becomes
    // a pill of radius 10.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    Vec2 c = rect.center(), half{rect.width / 2 - radius, rect.height / 2 - radius};
    return {[c, half, radius](Vec2 p) {
                // Measures against the inner rectangle left after taking off the radius, then
                // inflates by it. For 100 x 20 with radius 10, half is (40, 0); the centre gives
                // qx = -40 and qy = 0, hence -10, its distance to the nearest side.
                float qx = std::fabs(p.x - c.x) - half.x, qy = std::fabs(p.y - c.y) - half.y;
                float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            rect};
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return {[centre, radius](Vec2 p) { return Vec2::Distance(p, centre) - radius; },
            {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    // Distance in the stretched space, rescaled by the smaller radius: exact enough for edges.
    float k = std::min(radii.x, radii.y);
    return {[centre, radii, k](Vec2 p) {
                // Zero exactly on the outline, but approximate away from it: with radii 20 and 10,
                // a point 30 to the right of the centre gives 5, not 10. Both radii must be
                // non-zero.
                Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
                return (q.Length() - 1) * k;
            },
            {centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y}};
}

Shape Shape::Ring(Vec2 centre, float radius, float thickness) {
    float outer = radius + thickness / 2;
    return {[centre, radius, thickness](Vec2 p) {
                // The radius runs along the middle of the band: radius 10 and thickness 4 cover
                // distances 8 to 12.
                return std::fabs(Vec2::Distance(p, centre) - radius) - thickness / 2;
            },
            {centre.x - outer, centre.y - outer, 2 * outer, 2 * outer}};
}

Shape Shape::Segment(Vec2 a, Vec2 b, float thickness) {
    Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return {[a, b, thickness](Vec2 p) { return SegmentDistance(p, a, b) - thickness / 2; },
            Grow(box, thickness / 2)};
}

// Needs at least one corner, as the centroid divides by their number and the box starts from the
// first.
Shape Shape::Polygon(std::vector<Vec2> corners, float cornerRadius) {
    // Shrinking the corners towards the centroid by the radius, then inflating, rounds them.
    Vec2 centroid;
    for (Vec2 c : corners) centroid += c;
    centroid = centroid / static_cast<float>(corners.size());
    Rect box{corners[0].x, corners[0].y, 0, 0};
    for (Vec2 c : corners) box = Enclose(box, {c.x, c.y, 0, 0});
    if (cornerRadius > 0)
        for (Vec2& c : corners) c = c + (centroid - c).Normalized() * cornerRadius;
    float winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Sums to twice the signed area; only its sign matters, telling which way the corners run.
        winding += a.x * b.y - b.x * a.y;
    }
    return {[corners, cornerRadius, winding](Vec2 p) {
                float edge = 1e9f;
                bool inside = true;
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
                    edge = std::min(edge, SegmentDistance(p, a, b));
                    float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                    // A point on the outer side of any one edge is outside, a test that holds for
                    // convex outlines only. Multiplying by winding makes it work in both
                    // directions.
                    if (side * winding < 0) inside = false;
                }
                return (inside ? -edge : edge) - cornerRadius;
            },
            box};
}

Shape Shape::Union(const Shape& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); },
            Enclose(bounds, other.bounds)};
}

// Negating the other distance turns its inside out, and the maximum keeps points within this shape
// and outside the other. Cutting never enlarges a shape, so the bounds stay.
Shape Shape::Subtract(const Shape& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }, bounds};
}

Shape Shape::Inflate(float amount) const {
    return {[d = distance, amount](Vec2 p) { return d(p) - amount; }, Grow(bounds, amount)};
}

}  // namespace engine
