/*
 * Supplies the box geometry that Collider2D turns into a fixture. A size comes from SetSize or,
 * failing that, from the sprite query in Awake; ShapeAt scales it whenever the base asks.
 */
#include "engine/physics/BoxCollider2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {
// Set by the run that wires rendering to physics.
PerRun<BoxCollider2D::SpriteBoundsQuery> g_spriteBounds(nullptr);
}  // namespace

void BoxCollider2D::SetSpriteBoundsQuery(SpriteBoundsQuery query) {
    *g_spriteBounds = query;
}

void BoxCollider2D::SetSize(Vec2 size) {
    ENGINE_CHECK_FINITE(size);
    size_ = size;
    sizeSet_ = true;
    ShapeChanged();
}

void BoxCollider2D::Awake() {
    // The sprite's centre replaces any offset set before. This precedes the base Awake, which
    // supplies the simulation, so no fixture exists yet and the first one is built with the fitted
    // size.
    if (!sizeSet_ && *g_spriteBounds) {
        if (std::optional<Rect> sprite = (*g_spriteBounds)(gameObject())) {
            size_ = sprite->size();
            SetOffset(sprite->center());
        }
    }
    Collider2D::Awake();
}

Collider2D::Shape BoxCollider2D::ShapeAt(const Placement& placement) const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = placement.Place(offset());
    s.angle = placement.angle;
    // Size 2 at scale -3 gives half extent 3; size 0 gives kMinHalfExtent.
    s.halfExtents = {std::max(std::fabs(size_.x * placement.scale.x) / 2, kMinHalfExtent),
                     std::max(std::fabs(size_.y * placement.scale.y) / 2, kMinHalfExtent)};
    return s;
}

void BoxCollider2D::Describe(nlohmann::json& out) const {
    Collider2D::Describe(out);
    out["size"] = {size_.x, size_.y};
}

}  // namespace engine
