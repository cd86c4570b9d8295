/*
 * Paints a layout into a small bitmap. DrawMapThumbnail lays down the background, then DrawPiece
 * adds the pieces in layout order, so a later piece covers an earlier one where they overlap.
 * Shapes are worked out in board units and pass through ThumbnailPixel, which scales them and
 * flips the y axis. The dead-zone wall is not drawn.
 */
#include "content/maps/MapThumbnail.h"

#include <cmath>

#include "content/art/Palette.h"
#include "engine/core/Format.h"
#include "engine/render/Painter.h"
#include "game/core/RaceBoard.h"

namespace content {

using engine::Color;
using engine::Shape;
using engine::Vec2;
using Kind = MapPiece::Kind;

namespace {

// The board between the race's top and bottom walls, as wide as the narrowest phone shows it.
constexpr float kPixelsPerUnit = 10;
// The left edge is tied to the bitmap's width: 5.4 units on either side of the centre at 10 pixels
// each make kThumbnailWidth, 108. Change one and the others must follow.
constexpr Vec2 kBoardTopLeft{-5.4f, Tovrik::Core::RaceBoard::TOP};

Shape Rectangle(Vec2 centre, Vec2 size, float degrees) {
    const float turn = degrees * engine::kDeg2Rad;
    const Vec2 u{std::cos(turn) * size.x / 2, std::sin(turn) * size.x / 2};
    const Vec2 v{-std::sin(turn) * size.y / 2, std::cos(turn) * size.y / 2};
    std::vector<Vec2> corners;
    // u and v are the turned half-width and half-height. The corners run around the outline in
    // order; swapping two neighbours would make the polygon cross itself.
    for (const Vec2 c : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
        corners.push_back(ThumbnailPixel(c));
    return Shape::Polygon(std::move(corners));
}

Shape Dot(Vec2 at, float radius) {
    return Shape::Circle(ThumbnailPixel(at), radius * kPixelsPerUnit);
}

void DrawPiece(engine::Painter& p, const MapPiece& piece) {
    switch (piece.kind) {
        case Kind::Square:
            p.Fill(Rectangle(piece.at, {0.9f, 0.9f}, 0),
                   ColorNamed(engine::EnumName(piece.color)));
            return;
        case Kind::Breakable:
            p.Fill(Rectangle(piece.at, piece.size, piece.rotation),
                   ColorNamed(engine::EnumName(piece.color)));
            return;
        case Kind::Block: p.Fill(Rectangle(piece.at, piece.size, piece.rotation), palette::kStone); return;
        case Kind::Platform:
            // The track goes first so that the platform, drawn at its start point, lies over it.
            // The 1.5 is not scaled by kPixelsPerUnit, unlike a Dot's radius, where 0.45 becomes
            // 4.5 pixels.
            p.Fill(Shape::Segment(ThumbnailPixel(piece.at), ThumbnailPixel(piece.to), 1.5f),
                   palette::kSteel);
            p.Fill(Rectangle(piece.at, piece.size, piece.rotation), palette::kSlate);
            return;
        case Kind::Box: p.Fill(Rectangle(piece.at, piece.size, piece.rotation), palette::kWood); return;
        case Kind::Goal: p.Fill(Rectangle(piece.at, piece.size, piece.rotation), palette::kGold); return;
        case Kind::ElectricField:
            p.Fill(Rectangle(piece.at, piece.size, piece.rotation), palette::kElectric);
            return;
        case Kind::SpeedPad: p.Fill(Rectangle(piece.at, {0.9f, 0.9f}, 0), palette::kCyan); return;
        case Kind::CloneBooster: p.Fill(Dot(piece.at, 0.45f), ColorNamed("Purple")); return;
        case Kind::Portals:
            p.Fill(Dot(piece.at, 0.45f), palette::kHazardStripe);
            p.Fill(Dot(piece.to, 0.45f), palette::kCyan);
            return;
        case Kind::Gun:
        case Kind::Knife: p.Fill(Dot(piece.at, 0.25f), palette::kInk); return;
    }
}

}  // namespace

Vec2 ThumbnailPixel(Vec2 world) {
    // World y grows upwards and pixel y downwards, hence the reversed subtraction. A point at x =
    // 0 lands on column 54, and one at the board's top lands on row 0.
    return {(world.x - kBoardTopLeft.x) * kPixelsPerUnit,
            (kBoardTopLeft.y - world.y) * kPixelsPerUnit};
}

engine::Bitmap DrawMapThumbnail(const MapLayout& layout) {
    engine::Bitmap bitmap(kThumbnailWidth, kThumbnailHeight);
    engine::Painter painter(bitmap);
    const Vec2 size{static_cast<float>(kThumbnailWidth), static_cast<float>(kThumbnailHeight)};
    painter.Fill(Shape::RoundedRect({0, 0, size.x, size.y}, 8), palette::kArenaSky);
    for (const MapPiece& piece : layout.pieces) DrawPiece(painter, piece);
    return bitmap;
}

}  // namespace content
