/*
 * Fills a shape by sampling its distance at the pixel centres around its bounds and blending in
 * the paint by the coverage that results.
 */
#include "engine/render/Painter.h"

namespace engine {

// Solid paints have both rows at 0 and return here, which also avoids dividing by zero.
Color Paint::At(float y) const {
    if (gradientBottom <= gradientTop) return top;
    return Color::Lerp(top, bottom, Clamp01((y - gradientTop) / (gradientBottom - gradientTop)));
}

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
    // Keeps the division below away from zero.
    softness = std::max(softness, 0.01f);
    int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.xMin() - softness)));
    int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.yMin() - softness)));
    int x1 = std::min(target_.width(), static_cast<int>(std::ceil(shape.bounds.xMax() + softness)));
    int y1 =
        std::min(target_.height(), static_cast<int>(std::ceil(shape.bounds.yMax() + softness)));
    for (int y = y0; y < y1; ++y) {
        Color c = paint.At(y + 0.5f);
        for (int x = x0; x < x1; ++x) {
            float d = shape.distance({x + 0.5f, y + 0.5f});
            // The ramp is centred on the outline: with softness 4, distance -2 is fully covered, 0
            // half and 2 not at all.
            float coverage = Clamp01(0.5f - d / softness);
            if (coverage > 0) target_.Blend(x, y, c, coverage);
        }
    }
}

}  // namespace engine
