// An RGBA image in memory (straight alpha, rows top to bottom): the canvas that procedural art
// and glyphs are drawn into before they become textures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
    const Pixel* data() const { return pixels_.data(); }

    // Composites the colour over the pixel, its alpha scaled by coverage (source-over).
    void Blend(int x, int y, Color color, float coverage);
    // Copies another bitmap with its top-left corner at (x, y), clipped to this one.
    void Copy(const Bitmap& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
