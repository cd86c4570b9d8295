#include "game/maps/ColorBytes.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Tovrik::MapEditor {
namespace {

std::uint8_t Byte(float channel) {
    const float clamped = std::isnan(channel) ? 0.0f : engine::Clamp01(channel);
    // The product stays a float: 0.3f * 255 is exactly 76.5 in float, just above it in double.
    const float scaled = clamped * 255.0f;
    return static_cast<std::uint8_t>(engine::RoundHalfToEven(scaled));
}

}  // namespace

ColorBytes ColorBytes::Capture(engine::Color color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

}  // namespace Tovrik::MapEditor
