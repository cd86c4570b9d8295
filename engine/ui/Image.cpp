/*
 * Turns the rectangle, sprite and type into textured quads, mapped to the screen by LocalToScreen.
 * Sliced images with a border go to DrawSliced as up to nine quads; the rest become a single quad,
 * or a plain rectangle without a sprite.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Takes the smaller of the two scales and centres the result: content of 50 x 50 in 200 x 100
// scales by 2 to 100 x 100, moved 50 to the right. Content without a positive size leaves the
// rectangle as it is.
Rect FitAspect(Rect r, Vec2 content) {
    if (content.x <= 0 || content.y <= 0) return r;
    float scale = std::min(r.width / content.x, r.height / content.y);
    Vec2 size = content * scale;
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

}  // namespace

Vec2 Image::preferredSize() const {
    return sprite ? sprite->pixelSize() : rectTransform().size();
}

void Image::Draw(DrawList& list, float groupAlpha) const {
    const Color c = DrawColor(groupAlpha);
    if (c.a <= 0) return;
    LocalToScreen map(rectTransform());
    Rect r = rectTransform().rect();
    if (!sprite) {
        if (type == Type::Filled) r.width *= Clamp01(fillAmount);
        list.AddRect(map(r), c);
        return;
    }
    // A sliced sprite without borders falls through and is stretched whole.
    if (type == Type::Sliced && !sprite->border.empty()) {
        DrawSliced(list, map, r, c);
        return;
    }
    // Comes before the fill, so the fraction is cut from the fitted rectangle and not from the
    // full one.
    if (preserveAspect) r = FitAspect(r, sprite->pixelSize());
    Quad uv = DrawList::SpriteUv(*sprite);
    if (type == Type::Filled) {
        float f = Clamp01(fillAmount);
        if (f <= 0) return;
        r.width *= f;
        // Corners 1 and 2 are the right-hand ones. Cutting the texture by the same fraction as the
        // width keeps the visible part from being squeezed.
        uv[1].x = uv[2].x = Lerp(uv[0].x, uv[1].x, f);
    }
    list.AddQuad(sprite->texture.get(), map(r), uv, c);
}

void Image::DrawSliced(DrawList& list, const LocalToScreen& map, Rect r, Color c) const {
    const SpriteBorder& b = sprite->border;
    // Borders shrink together when the rectangle is smaller than they are.
    float fitX = std::min(1.0f, r.width / std::max(1e-3f, (b.left + b.right) * borderScale));
    float fitY = std::min(1.0f, r.height / std::max(1e-3f, (b.bottom + b.top) * borderScale));
    const float xs[4] = {r.xMin(), r.xMin() + b.left * borderScale * fitX,
                         r.xMax() - b.right * borderScale * fitX, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.bottom * borderScale * fitY,
                         r.yMax() - b.top * borderScale * fitY, r.yMax()};
    const Rect& reg = sprite->region;  // texture rows run top-down
    // The texture cuts use the unshrunk borders, so a shrunken corner still shows its whole
    // picture.
    const float us[4] = {reg.xMin(), reg.xMin() + b.left, reg.xMax() - b.right, reg.xMax()};
    // Starts from yMax because ys climbs from the bottom while texture rows run down.
    const float vs[4] = {reg.yMax(), reg.yMax() - b.bottom, reg.yMin() + b.top, reg.yMin()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            Quad uv{
                Vec2{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            list.AddQuad(sprite->texture.get(), map(cell), uv, c);
        }
    }
}

void Image::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["sprite"] = sprite ? sprite->name : "";
    if (type == Type::Filled) out["fillAmount"] = fillAmount;
}

}  // namespace engine
