/*
 * Works out the sprite's geometry in steps: size and pivot give the local rectangle, the transform
 * moves its corners, and the world box encloses them.
 */
#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->worldSize();
    // The pivot lies at the local origin: a 2 by 1 sprite with pivot (0.5, 0.5) starts at (-1,
    // -0.5).
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Quad SpriteRenderer::WorldCorners() const {
    Quad corners = DrawList::RectCorners(localBounds());
    const Transform& t = transform();
    for (Vec2& c : corners) c = t.TransformPoint(Vec3{c}).xy();
    return corners;
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position().x, transform().position().y, 0, 0};
    return Rect::Enclosing(WorldCorners());
}

void SpriteRenderer::Describe(nlohmann::json& out) const {
    out["sprite"] = sprite ? sprite->name : "";
    out["color"] = {color.r, color.g, color.b, color.a};
    out["sortingOrder"] = sortingOrder;
    if (flipX) out["flipX"] = true;
    if (flipY) out["flipY"] = true;
}

}  // namespace engine
