#include "engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->worldSize();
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
    Quad corners = WorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Describe(nlohmann::json& out) const {
    out["sprite"] = sprite ? sprite->name : "";
    out["color"] = {color.r, color.g, color.b, color.a};
    out["sortingOrder"] = sortingOrder;
    if (flipX) out["flipX"] = true;
    if (flipY) out["flipY"] = true;
}

}  // namespace engine
