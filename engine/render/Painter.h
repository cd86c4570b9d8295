// Fills shapes into a bitmap with anti-aliased edges, in solid colours or vertical gradients.
// Coordinates are pixels with the origin at the bitmap's top-left corner.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Shape.h"

namespace engine {

struct Paint {
    Color top;
    Color bottom;
    float gradientTop = 0;  // the rows between which the colour goes from top to bottom
    float gradientBottom = 0;

    static Paint Solid(Color c) { return {c, c}; }
    static Paint VerticalGradient(Color top, Color bottom, float fromY, float toY) {
        return {top, bottom, fromY, toY};
    }
    Color At(float y) const;
};

class Painter {
public:
    explicit Painter(Bitmap& target) : target_(target) {}

    // softness is the width of the edge ramp in pixels: 1 draws a crisp anti-aliased edge,
    // larger values a blurred one (shadows, glows).
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    void Fill(const Shape& shape, Color color, float softness = 1.0f) {
        Fill(shape, Paint::Solid(color), softness);
    }

private:
    Bitmap& target_;
};

}  // namespace engine
