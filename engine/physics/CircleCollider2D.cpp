/*
 * Supplies the circle geometry that Collider2D turns into a fixture, rebuilt from radius and
 * offset whenever the base calls ShapeAt.
 */
#include "engine/physics/CircleCollider2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    ENGINE_CHECK_FINITE(radius);
    radius_ = radius;
    ShapeChanged();
}

Collider2D::Shape CircleCollider2D::ShapeAt(const Placement& placement) const {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.center = placement.Place(offset());
    // A circle cannot stretch, so the larger scale wins: radius 0.5 at scale (2, -3) becomes 1.5.
    const float scale = std::max(std::fabs(placement.scale.x), std::fabs(placement.scale.y));
    s.radius = std::max(std::fabs(radius_) * scale, kMinHalfExtent);
    return s;
}

void CircleCollider2D::Describe(nlohmann::json& out) const {
    Collider2D::Describe(out);
    out["radius"] = radius_;
}

}  // namespace engine
