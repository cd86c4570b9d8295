// A circle collider: radius and offset in the object's local space; the radius grows with the
// larger of the object's x and y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void Describe(nlohmann::json& out) const override;

private:
    Shape ShapeAt(const Placement& placement) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
