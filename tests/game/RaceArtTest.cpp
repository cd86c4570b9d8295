/*
 * Checks the race sprites served by GameArt in three ways: world size and atlas membership,
 * lightness, and hue. The size test walks a table of names and sizes, while the other two reduce a
 * sprite to one mean colour read straight from its texture's pixels. That mean is compared with a
 * brightness floor for the tinted sprites, and with the game's piece colours for the breakable
 * blocks. Nothing is rendered, so the tests need no screen or scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/art/GameArt.h"
#include "content/art/Palette.h"

namespace {

using content::GameArt;
using engine::Color;
using engine::Vec2;

struct Expected {
    const char* name;
    Vec2 worldSize;
};

constexpr Expected kRaceSprites[] = {
    {"Race/Gun", {0.7f, 0.35f}},
    {"Race/MuzzleFlash", {0.35f, 0.35f}},
    {"Race/Bullet", {0.25f, 0.12f}},
    {"Race/Knife", {0.7f, 0.25f}},
    {"Race/SpeedPad", {1, 1}},
    {"Race/CloneBooster", {1, 1}},
    {"Race/Portal", {1, 1}},
    {"Race/ElectricField", {1, 1}},
    {"Race/Box", {1, 1}},
    {"Race/BoxPiece", {0.35f, 0.35f}},
    {"Race/Obstacle", {1, 1}},
    {"Race/Breakable/Red", {1, 1}},
    {"Race/Breakable/Pink", {1, 1}},
    {"Race/Breakable/Yellow", {1, 1}},
    {"Race/Breakable/Green", {1, 1}},
    {"Race/Breakable/Blue", {1, 1}},
    {"Race/Goal", {1, 1}},
    {"Race/DeadZone", {1, 1}},
    {"Race/Platform", {1, 1}},
    {"Race/Wall", {1, 1}},
    {"Race/Spark", {0.25f, 0.25f}},
    {"Race/Shard", {0.4f, 0.4f}},
    {"Race/Background", {2, 2}},
};

// The mean colour of a sprite's visible pixels, weighted by their alpha.
Color MeanColor(const engine::Sprite& sprite) {
    // The texture may hold many sprites, so only the pixels inside this sprite's region are read.
    const engine::Bitmap& sheet = sprite.texture->pixels();
    double r = 0, g = 0, b = 0, weight = 0;
    const engine::Rect& region = sprite.region;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.yMax()); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.xMax()); ++x) {
            engine::Pixel p = sheet.at(x, y);
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            weight += p.a;
        }
    // Channels and alpha run to 255, so this brings the result to 0..1: one opaque white pixel
    // gives 255 * 255 / (1 * 255 * 255) = 1. The region needs at least one pixel that is not fully
    // transparent, or the divisor is zero.
    weight *= 255;
    return {static_cast<float>(r / weight), static_cast<float>(g / weight),
            static_cast<float>(b / weight)};
}

// Squared distance: enough to rank colours, so no square root is taken.
float ColorDistance(Color a, Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

TEST(RaceArt, EverySpriteHasItsWorldSize) {
    for (const Expected& e : kRaceSprites) {
        engine::SpriteRef sprite = GameArt::Get().Sprite(e.name);
        // Stops the test here, since the next lines dereference the sprite.
        ASSERT_NE(sprite, nullptr) << e.name;
        EXPECT_NEAR(sprite->worldSize().x, e.worldSize.x, 1e-3f) << e.name;
        EXPECT_NEAR(sprite->worldSize().y, e.worldSize.y, 1e-3f) << e.name;
        EXPECT_EQ(sprite->texture, GameArt::Get().atlas().texture()) << e.name;
    }
}

// Code tints these per portal pair or per square, so they must be drawn close to white.
TEST(RaceArt, TintedSpritesAreLight) {
    for (const char* name : {"Race/Portal", "Race/Spark", "Race/Shard"}) {
        Color mean = MeanColor(*GameArt::Get().Sprite(name));
        // Testing the darkest channel rejects a strong tint as well as a dark one: a mean of (1,
        // 1, 0.8) fails.
        EXPECT_GT(std::min({mean.r, mean.g, mean.b}), 0.85f) << name;
    }
}

// A square breaks the block of its own colour, so each block must read as that colour.
TEST(RaceArt, BreakablesShowTheirSquaresColour) {
    for (std::string colour : {"Red", "Pink", "Yellow", "Green", "Blue"}) {
        Color mean = MeanColor(*GameArt::Get().Sprite("Race/Breakable/" + colour));
        const content::PieceColor* nearest = &content::kPieceColors[0];
        for (const content::PieceColor& c : content::kPieceColors)
            if (ColorDistance(mean, c.color) < ColorDistance(mean, nearest->color)) nearest = &c;
        EXPECT_EQ(nearest->name, colour);
    }
}

}  // namespace
