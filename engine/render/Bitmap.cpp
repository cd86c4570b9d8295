/*
 * Draws into a pixel buffer, clipping to its bounds: Blend mixes a colour into one pixel, Copy
 * overwrites a block.
 */
#include "engine/render/Bitmap.h"

namespace engine {

void Bitmap::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float srcA = Clamp01(color.a * coverage);
    // Also keeps outA above zero for the division in mix.
    if (srcA <= 0) return;
    Pixel& p = at(x, y);
    float dstA = p.a / 255.0f;
    float outA = srcA + dstA * (1 - srcA);
    auto mix = [&](float src, std::uint8_t dst) {
        // Straight alpha: colours are weighted by their alphas, then divided by the result's.
        // Half-covered white over opaque black gives 0.5, stored as 128.
        float v = (src * srcA + dst / 255.0f * dstA * (1 - srcA)) / outA;
        return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
    };
    p = {mix(color.r, p.r), mix(color.g, p.g), mix(color.b, p.b),
         static_cast<std::uint8_t>(std::lround(outA * 255))};
}

void Bitmap::Copy(const Bitmap& source, int x, int y) {
    for (int sy = 0; sy < source.height(); ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        for (int sx = 0; sx < source.width(); ++sx) {
            int dx = x + sx;
            // Replaces alpha too, so clear source pixels erase what was there.
            if (dx >= 0 && dx < width_) at(dx, dy) = source.at(sx, sy);
        }
    }
}

}  // namespace engine
