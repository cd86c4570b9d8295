// The game's colours: flat, bright, readable on a phone.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace content {

// A racer's colour with the name it is found by. The view does not own its text, so the name must
// outlive the entry, as a literal does.
struct PieceColor {
    std::string_view name;
    engine::Color color;
};

// GameArt draws a body and a face for each entry and puts the name into theirs, so renaming an
// entry renames its sprites.
inline constexpr std::array<PieceColor, 6> kPieceColors{{
    {"Red", engine::Color::FromBytes(255, 89, 94)},
    {"Green", engine::Color::FromBytes(61, 204, 110)},
    {"Blue", engine::Color::FromBytes(56, 162, 245)},
    {"Yellow", engine::Color::FromBytes(255, 202, 58)},
    {"Pink", engine::Color::FromBytes(255, 122, 182)},
    {"Purple", engine::Color::FromBytes(150, 96, 228)},
}};

// A racer colour by name; white for any other name.
inline constexpr engine::Color ColorNamed(std::string_view name) {
    // Names must match exactly, capitals included: "red" does not find "Red".
    for (const PieceColor& c : kPieceColors)
        if (c.name == name) return c.color;
    return engine::Color::White();
}

namespace palette {
// The near-black of eyes and mouths, and of the goal's dark cells.
inline constexpr engine::Color kInk = engine::Color::FromBytes(51, 51, 64);
// The coin's face; the darker gold makes its edge and the lighter one its star.
inline constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 38);
inline constexpr engine::Color kGoldDark = engine::Color::FromBytes(222, 140, 20);
inline constexpr engine::Color kGoldLight = engine::Color::FromBytes(255, 230, 120);
inline constexpr engine::Color kSky = engine::Color::FromBytes(110, 196, 255);
inline constexpr engine::Color kPanel = engine::Color::FromBytes(255, 255, 255);
inline constexpr engine::Color kBackdrop = engine::Color::FromBytes(236, 242, 250);
// The race's world objects.
inline constexpr engine::Color kArenaSky = engine::Color::FromBytes(226, 241, 255);
// Walls, the gun's grip and the knife's guard.
inline constexpr engine::Color kSlate = engine::Color::FromBytes(74, 86, 112);
inline constexpr engine::Color kSteel = engine::Color::FromBytes(168, 182, 204);
inline constexpr engine::Color kStone = engine::Color::FromBytes(136, 152, 178);
inline constexpr engine::Color kWood = engine::Color::FromBytes(226, 160, 88);
inline constexpr engine::Color kWoodDark = engine::Color::FromBytes(178, 106, 50);
inline constexpr engine::Color kElectric = engine::Color::FromBytes(40, 150, 255);
inline constexpr engine::Color kCyan = engine::Color::FromBytes(110, 232, 255);
inline constexpr engine::Color kViolet = engine::Color::FromBytes(62, 34, 118);
inline constexpr engine::Color kSpark = engine::Color::FromBytes(255, 236, 110);
// The dead zone's ground, striped with the colour that follows.
inline constexpr engine::Color kHazard = engine::Color::FromBytes(240, 76, 56);
inline constexpr engine::Color kHazardStripe = engine::Color::FromBytes(255, 168, 48);
}  // namespace palette

// Mixes towards white (amount > 0) or black (amount < 0).
inline engine::Color Shade(engine::Color c, float amount) {
    // Zero falls to the black branch with weight 0 and leaves the colour as it is. An amount of
    // -0.3 goes 30 percent of the way to black, so a channel of 200 becomes 140. The alpha is put
    // back because the mix could change it.
    engine::Color target = amount > 0 ? engine::Color::White() : engine::Color::Black();
    return engine::Color::Lerp(c, target, amount > 0 ? amount : -amount).WithAlpha(c.a);
}

}  // namespace content
