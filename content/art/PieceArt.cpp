/*
 * Paints the racers' bodies and faces and the grey piece for a race without a winner. The pictures
 * share one canvas size, so a face laid over a body lines up without an offset.
 */
#include "content/art/PieceArt.h"

#include "content/art/Palette.h"
#include "engine/render/Painter.h"

namespace content {

using engine::Bitmap;
using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

Bitmap DrawBody(Color color) {
    const float s = kPieceSize, inset = 6;
    Bitmap b(kPieceSize, kPieceSize);
    Painter p(b);
    Rect body{inset, inset, s - 2 * inset, s - 2 * inset};
    // A darker base under the body reads as thickness.
    p.Fill(Shape::RoundedRect(body, 30), Shade(color, -0.28f));
    // Nine pixels shorter than the base: the lit part ends at y 113 and the base at 122, which
    // leaves the strip that reads as thickness.
    Rect top{inset, inset, s - 2 * inset, s - 2 * inset - 9};
    p.Fill(Shape::RoundedRect(top, 30),
           Paint::VerticalGradient(Shade(color, 0.18f), color, top.yMin(), top.yMax()));
    p.Fill(Shape::Ellipse({s * 0.32f, s * 0.24f}, {18, 9}), Color::White().WithAlpha(0.45f), 3);
    p.Fill(Shape::Circle({s * 0.56f, s * 0.21f}, 4.5f), Color::White().WithAlpha(0.4f), 1.5f);
    return b;
}

Bitmap DrawFace(Color bodyColor) {
    const float s = kPieceSize;
    Bitmap b(kPieceSize, kPieceSize);
    Painter p(b);
    const float eyeY = s * 0.46f;
    for (float x : {s * 0.36f, s * 0.64f}) {
        // White, pupil, then glint: a later fill covers an earlier one. The pupil sits 2 pixels
        // right and down of the eye's centre, which gives the face its gaze.
        p.Fill(Shape::Ellipse({x, eyeY}, {12, 14}), Color::White());
        p.Fill(Shape::Circle({x + 2, eyeY + 2}, 7.5f), palette::kInk);
        p.Fill(Shape::Circle({x + 4.5f, eyeY - 1.5f}, 2.6f), Color::White());
    }
    for (float x : {s * 0.24f, s * 0.76f})
        p.Fill(Shape::Ellipse({x, s * 0.64f}, {9, 5.5f}), Shade(bodyColor, -0.25f).WithAlpha(0.55f),
               3);
    // A smile: the lower half of a ring.
    Vec2 mouth{s * 0.5f, s * 0.6f};
    // The cut ends at the ring's centre line and is wider than the ring, so nothing of the upper
    // half is left.
    Shape smile = Shape::Ring(mouth, 13, 5.5f)
                      .Subtract(Shape::RoundedRect({mouth.x - 20, mouth.y - 20, 40, 20}, 0));
    p.Fill(smile, palette::kInk);
    return b;
}

Bitmap DrawWipedOut() {
    const float s = kPieceSize;
    // Body and face share one bitmap here, so this picture needs no second layer.
    Bitmap b = DrawBody(Color::FromBytes(160, 166, 180));
    Painter p(b);
    const float eyeY = s * 0.46f, arm = 9;
    for (float x : {s * 0.36f, s * 0.64f}) {
        p.Fill(Shape::Segment({x - arm, eyeY - arm}, {x + arm, eyeY + arm}, 6), palette::kInk);
        p.Fill(Shape::Segment({x - arm, eyeY + arm}, {x + arm, eyeY - arm}, 6), palette::kInk);
    }
    const float mouthY = s * 0.68f;
    const Vec2 wave[] = {{s * 0.34f, mouthY},
                         {s * 0.42f, mouthY - 5},
                         {s * 0.5f, mouthY},
                         {s * 0.58f, mouthY - 5},
                         {s * 0.66f, mouthY}};
    // Five points make four segments; the 5 has to follow the number of points in the array.
    for (int i = 0; i + 1 < 5; ++i) p.Fill(Shape::Segment(wave[i], wave[i + 1], 5), palette::kInk);
    return b;
}

}  // namespace content
