// One frame's geometry: textured, tinted quads in drawing order. Consecutive quads that share a
// texture and a clip rectangle form one batch, which the backend draws with one call.
// Positions come in screen pixels with the origin bottom-left and are stored top-left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Vertex {
    float x, y;  // pixels from the top-left corner
    std::uint8_t r, g, b, a;
    float u, v;  // 0..1 across the texture
};

struct DrawBatch {
    const Texture* texture;    // nullptr: flat colour
    std::optional<Rect> clip;  // pixels from the top-left corner
    std::size_t firstIndex;
    std::size_t indexCount;
};

// Corners counter-clockwise from the bottom-left.
using Quad = std::array<Vec2, 4>;

class DrawList {
public:
    void Reset(int screenWidth, int screenHeight);

    // uv is the texture region in pixels (origin top-left), bottom-left corner first like the quad.
    void AddQuad(const Texture* texture, const Quad& corners, const Quad& uv, Color color);
    void AddRect(const Quad& corners, Color color) { AddQuad(nullptr, corners, {}, color); }
    // Clips what is added from now on to a screen rectangle (pixels, origin bottom-left).
    void SetClip(std::optional<Rect> screenRect) { clip_ = screenRect; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // A texture region (pixels, rows top-down) as uv corners in quad order, optionally mirrored.
    static Quad RegionUv(const Rect& region, bool flipX = false, bool flipY = false);
    static Quad SpriteUv(const Sprite& sprite, bool flipX = false, bool flipY = false) {
        return RegionUv(sprite.region, flipX, flipY);
    }
    static Quad RectCorners(Rect r) {
        return {Vec2{r.xMin(), r.yMin()},
                {r.xMax(), r.yMin()},
                {r.xMax(), r.yMax()},
                {r.xMin(), r.yMax()}};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    std::optional<Rect> clip_;
};

}  // namespace engine
