/*
 * Draws the stretchable interface pieces, returned with their borders, and three plain white
 * pictures. A border is wider than the rounded corner it protects, so stretching the middle leaves
 * the corner's curve alone.
 */
#include "content/art/PanelArt.h"

#include "content/art/Palette.h"
#include "engine/render/Painter.h"

namespace content {

using engine::Bitmap;
using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Shape;

SlicedBitmap DrawPanel() {
    Bitmap b(96, 96);
    Painter(b).Fill(Shape::RoundedRect({0, 0, 96, 96}, 36), Color::White());
    return {std::move(b), {40, 40, 40, 40}};
}

SlicedBitmap DrawButton() {
    Bitmap b(112, 112);
    Painter p(b);
    p.Fill(Shape::RoundedRect({0, 0, 112, 112}, 40), Color::FromBytes(178, 178, 190));
    // The white face ends at y 100, which leaves 12 pixels of the grey lip below it.
    p.Fill(Shape::RoundedRect({0, 0, 112, 100}, 40), Color::White());
    p.Fill(Shape::RoundedRect({14, 8, 84, 22}, 11), Color::White().WithAlpha(0.35f), 2);
    return {std::move(b), {46, 50, 46, 46}};
}

SlicedBitmap DrawField() {
    Bitmap b(96, 96);
    Painter p(b);
    p.Fill(Shape::RoundedRect({0, 0, 96, 96}, 28), Color::FromBytes(205, 212, 226));
    // Inset by 4 with a radius smaller by 4, so the grey outline keeps its width around the
    // corners.
    p.Fill(Shape::RoundedRect({4, 4, 88, 88}, 24), Color::White());
    return {std::move(b), {34, 34, 34, 34}};
}

SlicedBitmap DrawShadow() {
    Bitmap b(160, 160);
    // Centred 6 pixels below the canvas's middle, so the shadow falls downwards.
    Painter(b).Fill(Shape::RoundedRect({30, 36, 100, 100}, 36), Color::Black().WithAlpha(0.28f),
                    26);
    return {std::move(b), {72, 72, 72, 72}};
}

Bitmap DrawCircle(int diameter) {
    Bitmap b(diameter, diameter);
    float r = diameter / 2.0f;
    Painter(b).Fill(Shape::Circle({r, r}, r - 1), Color::White());
    return b;
}

Bitmap DrawHalo(int diameter) {
    Bitmap b(diameter, diameter);
    float r = diameter / 2.0f;
    Painter(b).Fill(Shape::Circle({r, r}, r * 0.62f), Color::White(), r * 0.7f);
    return b;
}

Bitmap DrawWhite() {
    Bitmap b(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b.at(x, y) = {255, 255, 255, 255};
    return b;
}

}  // namespace content
