/*
 * Turns quads into vertices, indices and batches for one frame. Reset comes first, because its
 * height is what flips y from bottom-left to top-left; AddQuad then appends under the clip in
 * force at that moment.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

}  // namespace

void DrawList::Reset(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Otherwise the last clip of one frame would cut the next.
    clip_.reset();
}

void DrawList::AddQuad(const Texture* texture, const Quad& corners, const Quad& uv, Color color) {
    if (color.a <= 0) return;
    std::optional<Rect> clip;
    if (clip_) {
        const Rect& c = *clip_;
        if (c.width <= 0 || c.height <= 0) return;
        // The upper edge becomes the new y: on a 600 pixel high screen, y 100 with height 200
        // gives 300.
        clip = Rect{c.x, height_ - c.yMax(), c.width, c.height};
    }
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, clip, indices_.size(), 0});

    const int base = static_cast<int>(vertices_.size());
    const float tw = texture ? static_cast<float>(texture->width()) : 1;
    const float th = texture ? static_cast<float>(texture->height()) : 1;
    const std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {corners[i].x, height_ - corners[i].y, r, g, b, a, uv[i].x / tw, uv[i].y / th});
    // Two triangles sharing the diagonal from corner 0 to 2; the second quad gets 4, 5, 6, 4, 6,
    // 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batches_.back().indexCount += 6;
}

Quad DrawList::RegionUv(const Rect& region, bool flipX, bool flipY) {
    // Texture rows run top-down while quads are listed bottom-up.
    float left = region.xMin(), right = region.xMax();
    float bottom = region.yMax(), top = region.yMin();
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    return {Vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

}  // namespace engine
