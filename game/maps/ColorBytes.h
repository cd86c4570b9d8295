// A tint as four bytes, the way a user map stores it.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Tovrik::MapEditor {

struct ColorBytes {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Each channel clamped to 0..1 (not-a-number as 0) and taken to the nearest byte, halves
    // to even: 0.5 gives 128, 0.3 gives 76.
    static ColorBytes Capture(engine::Color color);
    engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }

    bool operator==(const ColorBytes&) const = default;
};

}  // namespace Tovrik::MapEditor
