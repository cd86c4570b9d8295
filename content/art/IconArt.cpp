/*
 * Draws the interface icons and the coin on square canvases of 96 pixels. IconShape turns a name
 * into one outline by joining and cutting simple shapes; DrawIcon fills that outline, and
 * DrawIconRim fills a grown copy on a canvas of the same size, so the two line up.
 */
#include "content/art/IconArt.h"

#include "content/art/ArtShapes.h"
#include "content/art/Palette.h"
#include "engine/render/Painter.h"

namespace content {

using engine::Bitmap;
using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kS = kIconSize;
constexpr Vec2 kCentre{kS / 2, kS / 2};

Shape Gear() {
    Shape gear = Shape::Circle(kCentre, 27);
    for (int k = 0; k < 8; ++k) {
        // A tooth starts at radius 22, inside the disc of 27, so no gap opens between them. It
        // narrows from 16 pixels at the root to 12 at the tip.
        Vec2 dir = Vec2{1, 0}.Rotated(45.0f * k), side = dir.Rotated(90);
        Vec2 a = kCentre + dir * 22, b = kCentre + dir * 40;
        gear = gear.Union(
            Shape::Polygon({a - side * 8, b - side * 6, b + side * 6, a + side * 8}, 2.5f));
    }
    return gear.Subtract(Shape::Circle(kCentre, 11));
}

Shape IconShape(std::string_view name) {
    if (name == "play") return Shape::Polygon({{30, 18}, {78, 48}, {30, 78}}, 6);
    if (name == "pause")
        return Shape::RoundedRect({24, 18, 18, 60}, 6)
            .Union(Shape::RoundedRect({54, 18, 18, 60}, 6));
    if (name == "settings") return Gear();
    if (name == "close")
        return Shape::Segment({26, 26}, {70, 70}, 15).Union(Shape::Segment({70, 26}, {26, 70}, 15));
    if (name == "plus")
        return Shape::Segment({48, 18}, {48, 78}, 16).Union(Shape::Segment({18, 48}, {78, 48}, 16));
    if (name == "minus") return Shape::Segment({18, 48}, {78, 48}, 16);
    if (name == "check")
        return Shape::Segment({20, 50}, {40, 70}, 14).Union(Shape::Segment({40, 70}, {76, 28}, 14));
    // Lowered by 4 because a five-pointed star reaches less far down than up: it spans y 10 to 86,
    // leaving equal margins.
    if (name == "star") return Star(kCentre + Vec2{0, 4}, 5, 42, 18);
    if (name == "lock") {
        // The cut removes the ring's lower half; the legs then continue its sides at x 31 and 65
        // down into the body, which starts at y 44.
        Shape shackle =
            Shape::Ring({48, 38}, 17, 10).Subtract(Shape::RoundedRect({20, 38, 56, 40}, 0));
        Shape legs =
            Shape::Segment({31, 38}, {31, 46}, 10).Union(Shape::Segment({65, 38}, {65, 46}, 10));
        Shape body = Shape::RoundedRect({18, 44, 60, 42}, 10).Subtract(Shape::Circle({48, 62}, 6));
        return shackle.Union(legs).Union(body);
    }
    if (name == "video")
        return Shape::RoundedRect({10, 26, 54, 44}, 10)
            .Union(Shape::Polygon({{60, 48}, {86, 30}, {86, 66}}, 4));
    if (name == "gift") {
        Shape box =
            Shape::RoundedRect({18, 46, 60, 38}, 6).Union(Shape::RoundedRect({12, 32, 72, 16}, 5));
        Shape ribbonGap = Shape::RoundedRect({44, 30, 8, 56}, 0);
        Shape bow = Shape::Ring({38, 22}, 9, 6).Union(Shape::Ring({58, 22}, 9, 6));
        // The bow joins after the cut, since the ribbon's gap starts at y 30 and would bite into
        // the rings.
        return box.Subtract(ribbonGap).Union(bow);
    }
    if (name == "home") {
        Shape roof = Shape::Polygon({{48, 12}, {88, 48}, {8, 48}}, 5);
        Shape walls = Shape::RoundedRect({22, 40, 52, 44}, 6)
                          .Subtract(Shape::RoundedRect({40, 58, 16, 30}, 4));
        return roof.Union(walls);
    }
    // An unknown name gives a plain disc.
    return Shape::Circle(kCentre, 30);
}

}  // namespace

Bitmap DrawIcon(std::string_view name) {
    Bitmap b(kIconSize, kIconSize);
    Painter(b).Fill(IconShape(name), Color::White());
    return b;
}

Bitmap DrawIconRim(std::string_view name) {
    Bitmap b(kIconSize, kIconSize);
    Painter(b).Fill(IconShape(name).Inflate(5), Color::White());
    return b;
}

Bitmap DrawCoin() {
    Bitmap b(kIconSize, kIconSize);
    Painter p(b);
    // Painted from back to front: the dark disc, 3 pixels lower, stays visible as the coin's
    // bottom edge.
    p.Fill(Shape::Circle(kCentre + Vec2{0, 3}, 42), palette::kGoldDark);
    p.Fill(Shape::Circle(kCentre, 42), palette::kGold);
    p.Fill(Shape::Ring(kCentre, 33, 4), palette::kGoldDark.WithAlpha(0.6f));
    p.Fill(Star(kCentre + Vec2{0, 2}, 5, 22, 9.5f), palette::kGoldDark);
    p.Fill(Star(kCentre, 5, 22, 9.5f), palette::kGoldLight);
    p.Fill(Shape::Ellipse({32, 24}, {10, 5}), Color::White().WithAlpha(0.5f), 3);
    return b;
}

}  // namespace content
