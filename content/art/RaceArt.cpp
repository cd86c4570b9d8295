/*
 * Draws the race's world objects and enters them in the atlas under names that begin with Race/.
 * AddRaceArt pairs a name and a size in world units with a drawing function; AddDrawn turns the
 * size into pixels and wraps the function as a painter that returns a bitmap. The drawing
 * functions paint from back to front, since a later fill covers an earlier one. Y grows downwards,
 * and many coordinates are fixed pixels that fit the sizes chosen in AddRaceArt.
 */
#include "content/art/RaceArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/art/ArtShapes.h"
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

namespace {

constexpr float kBlockPixelsPerUnit = 128;  // the squares' own scale
constexpr float kPropPixelsPerUnit = 200;   // small props keep their detail when a square is near

// These names also end the sprite names; one that the palette lacks would give a white block.
constexpr std::string_view kBreakableColors[] = {"Red", "Pink", "Yellow", "Green", "Blue"};

// Takes the margin off both sides: a face 124 wide inset by 12 becomes 100 wide.
Rect Inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// The lighter shade starts at the top of r and reaches plain c at its bottom, so r should be the
// bounds of the filled shape.
Paint Lit(Color c, Rect r, float light = 0.2f) {
    return Paint::VerticalGradient(Shade(c, light), c, r.yMin(), r.yMax());
}

// A darker copy just below a shape reads as its thickness, as under the squares' bodies.
void Raised(Painter& p, const Shape& top, const Paint& face, Color base, float depth) {
    // The base goes first, so the face hides all but a strip along the bottom.
    p.Fill(Moved(top, {0, depth}), base);
    p.Fill(top, face);
}

// The solid block most objects share: a rounded face over its darker base. Returns the face.
Rect Block(Painter& p, Rect area, Color c, float radius, float depth = 9) {
    // The face gives up the depth from its height, so the base, moved down by as much, ends at the
    // area's bottom edge.
    Rect face{area.x, area.y, area.width, area.height - depth};
    Raised(p, Shape::RoundedRect(face, radius), Lit(c, face), Shade(c, -0.3f), depth);
    return face;
}

// Keeps a 2-pixel margin. On a 128-pixel tile the face covers y 2 to 117 and the base reaches 126.
Rect FullBlock(Painter& p, Vec2 size, Color c, float radius) {
    return Block(p, {2, 2, size.x - 4, size.y - 4}, c, radius);
}

// A thin highlight along a face's top edge: light from above, and it survives stretching.
void TopShine(Painter& p, Rect face, float alpha) {
    p.Fill(Shape::RoundedRect({face.x + 14, face.y + 4, face.width - 28, 5}, 2.5f),
           Color::White().WithAlpha(alpha));
}

// The points are fixed for the 140 by 70 canvas that 0.7 by 0.35 units make at 200 pixels a unit.
void DrawGun(Painter& p, Vec2) {
    const Color shell = Color::FromBytes(240, 244, 250);
    Shape grip = Shape::Polygon({{28, 32}, {54, 32}, {46, 62}, {20, 62}}, 5);
    Shape body = Shape::RoundedRect({10, 8, 86, 30}, 14);
    Shape barrel = Shape::RoundedRect({90, 14, 34, 18}, 7);
    Shape muzzle = Shape::RoundedRect({118, 9, 16, 28}, 6);
    Shape sight = Shape::RoundedRect({18, 3, 16, 10}, 4);
    // One moved union gives the whole gun a single dark edge; separate bases would show between
    // the parts.
    p.Fill(Moved(grip.Union(body).Union(barrel).Union(muzzle).Union(sight), {0, 4}),
           Shade(palette::kSlate, -0.3f));
    p.Fill(sight, palette::kSlate);
    p.Fill(grip, Lit(palette::kSlate, grip.bounds));
    p.Fill(barrel, Lit(palette::kElectric, barrel.bounds));
    // The body covers the inner ends of the sight, grip and barrel, so it has to follow them.
    p.Fill(body, Lit(shell, body.bounds, 0.5f));
    p.Fill(muzzle, Lit(palette::kHazardStripe, muzzle.bounds));
    // The charge window glows with the shot it holds.
    Shape window = Shape::RoundedRect({30, 16, 44, 11}, 5.5f);
    p.Fill(window, palette::kCyan.WithAlpha(0.6f), 4);
    p.Fill(window, Lit(palette::kCyan, window.bounds, 0.5f));
    p.Fill(Shape::Segment({36, 19}, {50, 19}, 3), Color::White().WithAlpha(0.8f));
    p.Fill(Shape::Segment({16, 31}, {90, 31}, 3), Shade(shell, -0.12f));
}

void DrawMuzzleFlash(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.Fill(Shape::Circle(c, 24), palette::kSpark.WithAlpha(0.5f), 12);
    p.Fill(Star(c, 8, 33, 13), palette::kGold);
    p.Fill(Star(c, 8, 22, 10), palette::kSpark);
    p.Fill(Shape::Circle(c, 9), Color::White(), 2.5f);
}

void DrawBullet(Painter& p, Vec2 s) {
    const float y = s.y / 2;
    p.Fill(Shape::Segment({12, y}, {38, y}, 16), palette::kSpark.WithAlpha(0.5f), 6);
    p.Fill(Shape::Segment({12, y}, {38, y}, 11),
           Paint::VerticalGradient(palette::kSpark, palette::kGold, y - 5, y + 5));
    p.Fill(Shape::Segment({17, y - 1.5f}, {38, y - 1.5f}, 4), Color::White().WithAlpha(0.9f), 1.5f);
}

void DrawKnife(Painter& p, Vec2) {
    const Color handleColor = ColorNamed("Red");
    Shape handle = Shape::RoundedRect({6, 17, 44, 17}, 8.5f);
    Shape guard = Shape::RoundedRect({47, 8, 11, 33}, 5);
    Shape blade = Shape::Polygon({{56, 13}, {112, 13}, {134, 26}, {118, 36}, {56, 36}}, 3);
    p.Fill(Moved(handle.Union(guard).Union(blade), {0, 3}), Shade(palette::kSlate, -0.3f));
    p.Fill(blade, Paint::VerticalGradient(Color::White(), palette::kSteel, 13, 36));
    p.Fill(Shape::Segment({62, 18}, {110, 18}, 3.5f), Color::White());
    p.Fill(Shape::Segment({62, 31}, {116, 31}, 2), Shade(palette::kSteel, -0.15f));
    p.Fill(handle, Lit(handleColor, handle.bounds));
    for (float x : {18.0f, 36.0f}) p.Fill(Shape::Circle({x, 25}, 3), Shade(handleColor, 0.6f));
    // Painted last, because the guard spans x 47 to 58 and closes the gap between the handle,
    // which ends at 50, and the blade, which starts at 56.
    p.Fill(guard, Lit(palette::kSlate, guard.bounds, 0.3f));
}

void DrawSpeedPad(Painter& p, Vec2 s) {
    Rect face = FullBlock(p, s, palette::kElectric, 24);
    Rect well = Inset(face, 12);
    p.Fill(Shape::RoundedRect(well, 16), Shade(palette::kElectric, -0.4f));
    const float x = face.center().x;
    for (float tip : {34.0f, 62.0f}) {
        Shape chevron = Polyline({{x - 28, tip + 22}, {x, tip}, {x + 28, tip + 22}}, 13);
        p.Fill(chevron, palette::kCyan.WithAlpha(0.6f), 10);
        p.Fill(chevron, Paint::VerticalGradient(Color::White(), palette::kCyan, tip, tip + 28));
    }
    TopShine(p, face, 0.35f);
}

void DrawCloneBooster(Painter& p, Vec2 s) {
    const Color pink = ColorNamed("Pink"), purple = ColorNamed("Purple");
    // Raised by 4 to balance the 8-pixel base: on a 128-pixel tile the disc spans y 5 to 115 and
    // the base reaches 123, leaving 5 pixels at both ends.
    Vec2 c{s.x / 2, s.y / 2 - 4};
    Shape badge = Shape::Circle(c, 55);
    Raised(p, badge, Paint::VerticalGradient(Shade(pink, 0.2f), purple, c.y - 55, c.y + 55),
           Shade(purple, -0.35f), 8);
    p.Fill(Shape::Ring(c, 45, 4), Color::White().WithAlpha(0.35f));
    // A plus of little squares: one racer becoming several.
    for (Vec2 d : {Vec2{0, 0}, Vec2{-24, 0}, Vec2{24, 0}, Vec2{0, -24}, Vec2{0, 24}}) {
        Shape square = Shape::RoundedRect({c.x + d.x - 10, c.y + d.y - 10, 20, 20}, 6);
        Raised(p, square, Paint::Solid(Color::White()), Shade(purple, -0.25f), 3);
    }
    p.Fill(Shape::Ellipse({c.x - 24, c.y - 36}, {14, 6}), Color::White().WithAlpha(0.4f), 3);
}

// A spiral arm from the rim to the centre, thinning as it winds in.
Shape SwirlArm(Vec2 c, float startAngle, float rim) {
    constexpr int kSteps = 32;
    // A disc of radius zero gives the union something to start from.
    Shape arm = Shape::Circle(c, 0);
    Vec2 last = c + Vec2{std::cos(startAngle), std::sin(startAngle)} * rim;
    for (int i = 1; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        // The arm turns 4.2 radians, about 241 degrees, while its radius falls to 15 percent: from
        // a rim of 40 it ends 6 pixels from the centre. Straight segments follow the curve,
        // thinning from almost 9 pixels to 3.
        float angle = startAngle + t * 4.2f, radius = rim * (1 - t * 0.85f);
        Vec2 next = c + Vec2{std::cos(angle), std::sin(angle)} * radius;
        arm = arm.Union(Shape::Segment(last, next, 9 - 6 * t));
        last = next;
    }
    return arm;
}

void DrawPortal(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.Fill(Shape::Ring(c, 46, 20), Color::White().WithAlpha(0.4f), 12);
    p.Fill(Shape::Circle(c, 42), Color::White().WithAlpha(0.22f));
    // The arms start at 0, 120 and 240 degrees. They begin at radius 40, and the rim, whose inner
    // edge lies at 39.5, is painted later over their outer ends.
    for (int k = 0; k < 3; ++k)
        p.Fill(SwirlArm(c, k * 2 * engine::kPi / 3, 40), Color::White().WithAlpha(0.75f));
    p.Fill(Shape::Circle(c, 8), Color::White(), 5);
    Shape rim = Shape::Ring(c, 46, 13);
    const Color shade = Color::FromBytes(200, 208, 224);
    Raised(p, rim, Paint::Solid(Color::White()), shade, 4);
    p.Fill(Shape::Ring(c, 40.5f, 2), shade);
}

void DrawElectricField(Painter& p, Vec2 s) {
    p.Fill(Shape::RoundedRect({8, 8, s.x - 16, s.y - 16}, 20), palette::kViolet.WithAlpha(0.6f),
           14);
    p.Fill(Shape::RoundedRect({24, 24, s.x - 48, s.y - 48}, 20),
           Shade(palette::kViolet, 0.3f).WithAlpha(0.3f), 20);
    const std::vector<Vec2> bolts[] = {
        {{8, 44}, {28, 32}, {46, 52}, {64, 34}, {82, 54}, {100, 36}, {120, 46}},
        {{8, 86}, {26, 96}, {46, 78}, {66, 96}, {84, 76}, {102, 94}, {120, 82}},
    };
    // Three passes along one path, from a wide soft glow to a thin white core; in reverse order
    // the core would be hidden.
    for (const auto& bolt : bolts) {
        p.Fill(Polyline(bolt, 10), palette::kSpark.WithAlpha(0.45f), 8);
        p.Fill(Polyline(bolt, 5), palette::kSpark);
        p.Fill(Polyline(bolt, 1.8f), Color::White());
    }
    for (Vec2 dot : {Vec2{36, 66}, Vec2{92, 64}, Vec2{64, 112}, Vec2{58, 16}})
        p.Fill(Shape::Circle(dot, 2.5f), palette::kSpark, 2);
}

void DrawBox(Painter& p, Vec2 s) {
    Rect face = FullBlock(p, s, palette::kWood, 14);
    Rect panel = Inset(face, 14);
    Shape panelShape = Shape::RoundedRect(panel, 5);
    p.Fill(panelShape, palette::kWoodDark);
    // On a 128-pixel tile the panel is 87 high, so a slot is 29. A plank fills 26 of it, and the
    // dark panel shows as a 3-pixel seam.
    const float plank = panel.height / 3;
    for (int i = 0; i < 3; ++i) {
        Rect r{panel.x, panel.y + i * plank + 1.5f, panel.width, plank - 3};
        p.Fill(Shape::RoundedRect(r, 4), Lit(Shade(palette::kWood, 0.08f), r, 0.15f));
    }
    // The brace runs from the lower left to the upper right corner, where its ends would stick
    // out, so both passes are clipped to the panel.
    Vec2 from{panel.xMin(), panel.yMax()}, to{panel.xMax(), panel.yMin()};
    p.Fill(Intersect(Shape::Segment(from, to, 22), panelShape), palette::kWoodDark);
    p.Fill(Intersect(Shape::Segment(from, to, 15), panelShape), Lit(palette::kWood, panel));
    for (Vec2 nail :
         {Vec2{face.xMin() + 7, face.yMin() + 7}, Vec2{face.xMax() - 7, face.yMin() + 7},
          Vec2{face.xMin() + 7, face.yMax() - 7}, Vec2{face.xMax() - 7, face.yMax() - 7}})
        p.Fill(Shape::Circle(nail, 3.2f), Shade(palette::kWoodDark, -0.35f));
}

void DrawSplinter(Painter& p, Vec2) {
    Shape splinter = Shape::Polygon({{8, 30}, {52, 8}, {62, 22}, {18, 58}}, 3);
    Raised(p, splinter, Lit(palette::kWood, splinter.bounds), Shade(palette::kWoodDark, -0.3f), 5);
    p.Fill(Shape::Segment({20, 38}, {50, 20}, 2.5f), palette::kWoodDark.WithAlpha(0.7f));
    p.Fill(Shape::Circle({24, 44}, 3), Shade(palette::kWoodDark, -0.35f));
}

void DrawObstacle(Painter& p, Vec2 s) {
    Rect face = FullBlock(p, s, palette::kStone, 14);
    Rect bevel = Inset(face, 10);
    p.Fill(Shape::RoundedRect(bevel, 8).Subtract(Shape::RoundedRect(Inset(bevel, 3), 6)),
           Shade(palette::kStone, -0.12f));
    TopShine(p, face, 0.3f);
}

void DrawBreakable(Painter& p, Vec2 s, Color c) {
    Rect face{2, 2, s.x - 4, s.y - 13};
    Shape faceShape = Shape::RoundedRect(face, 14);
    Raised(p, faceShape, Paint::VerticalGradient(Shade(c, 0.3f), c, face.yMin(), face.yMax()),
           Shade(c, -0.3f), 9);
    p.Fill(Shape::RoundedRect(Inset(face, 9), 8), Shade(c, 0.2f).WithAlpha(0.35f));
    // Glass: light catches a diagonal band across the face.
    auto band = [&](float from, float width) {
        // The long edges lie where x plus y, measured from the face's corner, equals from and from
        // + width: band(22, 26) slants between 22 and 48.
        return Intersect(Shape::Polygon({{face.x + from, face.y},
                                         {face.x + from + width, face.y},
                                         {face.x, face.y + from + width},
                                         {face.x, face.y + from}}),
                         faceShape);
    };
    p.Fill(band(22, 26), Color::White().WithAlpha(0.45f));
    p.Fill(band(56, 8), Color::White().WithAlpha(0.35f));
    // A crack hints that the right square can break it.
    const Vec2 hit{84, 62};
    const std::vector<Vec2> cracks[] = {
        {hit, {91, 51}, {98, 47}, {108, 34}}, {{91, 51}, {90, 40}},      {hit, {97, 67}, {110, 69}},
        {hit, {87, 76}, {84, 87}, {90, 100}}, {hit, {72, 64}, {64, 72}},
    };
    for (const auto& crack : cracks) {
        p.Fill(Moved(Polyline(crack, 2.2f), {1, 1.5f}), Shade(c, -0.35f).WithAlpha(0.6f));
        p.Fill(Polyline(crack, 2.2f), Color::White().WithAlpha(0.9f));
    }
}

void DrawGoal(Painter& p, Vec2 s) {
    p.Fill(Shape::RoundedRect({10, 10, s.x - 20, s.y - 20}, 22),
           palette::kGoldLight.WithAlpha(0.9f), 14);
    Rect face = Block(p, {10, 10, s.x - 20, s.y - 20}, Color::FromBytes(200, 208, 224), 14, 8);
    Shape faceShape = Shape::RoundedRect(face, 14);
    // Covers the face that Block has just painted, so what stays of Block is its 8-pixel base.
    p.Fill(faceShape, Lit(Color::FromBytes(238, 242, 250), face, 0.6f));
    const float cw = face.width / 4, ch = face.height / 4;
    // Odd rows start one column in and columns go by two, so row 0 fills columns 0 and 2, and row
    // 1 fills 1 and 3. A face of 108 by 100 gives cells of 27 by 25.
    for (int row = 0; row < 4; ++row)
        for (int col = row % 2; col < 4; col += 2)
            p.Fill(Intersect(Shape::RoundedRect({face.x + col * cw, face.y + row * ch, cw, ch}, 0),
                             faceShape),
                   palette::kInk);
    // Comes last, so the gold frame covers the outer edges of the dark cells.
    p.Fill(faceShape.Subtract(Shape::RoundedRect(Inset(face, 4), 11)), palette::kGold);
}

void DrawDeadZone(Painter& p, Vec2 s) {
    Shape band = Shape::RoundedRect({0, 0, s.x, s.y}, 0);
    p.Fill(band, Lit(palette::kHazard, {0, 0, s.x, s.y}, 0.1f));
    // Stripes repeat every quarter of the width, so side-by-side copies meet seamlessly.
    const float period = s.x / 4, width = period / 2;
    // A stripe that starts at x on top ends s.y further left at the bottom, so the loop runs s.y
    // past the right edge to fill the lower right corner. At 128 pixels the period is 32 and a
    // stripe is 16 wide.
    for (float x = -s.y; x < s.x + s.y; x += period)
        p.Fill(Intersect(
                   Shape::Polygon({{x, 0}, {x + width, 0}, {x + width - s.y, s.y}, {x - s.y, s.y}}),
                   band),
               palette::kHazardStripe);
    p.Fill(Shape::RoundedRect({0, 0, s.x, 8}, 0), Color::White().WithAlpha(0.3f));
    p.Fill(Shape::RoundedRect({0, s.y - 12, s.x, 12}, 0), Shade(palette::kHazard, -0.35f));
}

void DrawPlatform(Painter& p, Vec2 s) {
    Rect face = FullBlock(p, s, palette::kSteel, 18);
    const float y = face.center().y;
    p.Fill(Shape::Segment({face.x + 20, y}, {face.xMax() - 20, y}, 4),
           Shade(palette::kSteel, -0.2f));
    p.Fill(Shape::Segment({face.x + 20, y + 3}, {face.xMax() - 20, y + 3}, 2),
           Shade(palette::kSteel, 0.4f));
    for (float x : {face.xMin() + 14, face.xMax() - 14})
        for (float ry : {face.yMin() + 14, face.yMax() - 14})
            Raised(p, Shape::Circle({x, ry}, 5), Paint::Solid(Shade(palette::kSteel, 0.4f)),
                   Shade(palette::kSteel, -0.4f), 2);
    TopShine(p, face, 0.45f);
}

void DrawWall(Painter& p, Vec2 s) {
    // FullBlock runs first, as the argument, so the highlight lands on the finished block.
    TopShine(p, FullBlock(p, s, palette::kSlate, 16), 0.15f);
}

void DrawSpark(Painter& p, Vec2 s) {
    Vec2 c = s / 2;
    p.Fill(Shape::Circle(c, 18), Color::White().WithAlpha(0.45f), 12);
    p.Fill(Shape::Circle(c, 9), Color::White().WithAlpha(0.9f), 5);
    p.Fill(Shape::Circle(c, 5), Color::White(), 1.5f);
}

void DrawShard(Painter& p, Vec2) {
    // Fixed points for an 80 by 80 canvas, in pale greys that a tint can colour.
    Shape shard = Shape::Polygon({{10, 68}, {38, 8}, {72, 54}}, 4);
    Raised(p, shard,
           Paint::VerticalGradient(Color::FromBytes(240, 244, 250), Color::FromBytes(212, 220, 234),
                                   8, 68),
           Color::FromBytes(168, 178, 198), 5);
    p.Fill(Shape::Polygon({{30, 34}, {38, 17}, {46, 32}}, 2), Color::White());
}

void DrawBackground(Painter& p, Vec2 s) {
    p.Fill(Shape::RoundedRect({0, 0, s.x, s.y}, 0), palette::kArenaSky);
    // A faint lattice of little squares; its period divides the tile, so tiles join unseen.
    const Color mark = Shade(palette::kArenaSky, -0.04f);
    for (float y = 32; y < s.y; y += 64)
        for (float x = 32; x < s.x; x += 64) {
            // Squares and dots alternate: (32, 32) gives 1, a square, and (96, 32) gives 2, a dot.
            // A 256-pixel tile has four marks a side, an even number, so the pattern carries on
            // across a join.
            bool square = static_cast<int>((x + y) / 64) % 2 == 1;
            p.Fill(square ? Shape::RoundedRect({x - 10, y - 10, 20, 20}, 6)
                          : Shape::Circle({x, y}, 3.5f),
                   mark);
        }
}

// The painter holds its own size and drawing function, so it stays usable after this call returns.
void AddDrawn(engine::SpriteAtlas& atlas, const std::string& name, Vec2 worldSize,
              float pixelsPerUnit, std::function<void(Painter&, Vec2)> draw) {
    const Vec2 size = worldSize * pixelsPerUnit;
    engine::SpriteOptions options;
    options.pixelsPerUnit = pixelsPerUnit;
    atlas.AddPainted(
        "Race/" + name,
        [size, draw = std::move(draw)] {
            // Rounded because a float product can land just under a whole number, and a plain cast
            // would then lose a row or column of pixels.
            Bitmap b(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
            Painter p(b);
            draw(p, size);
            return b;
        },
        options);
}

}  // namespace

void AddRaceArt(engine::SpriteAtlas& atlas) {
    // Several of these functions use fixed coordinates, so a prop's size and its drawing have to
    // change together: 0.7 by 0.25 units make the knife's 140 by 50 canvas.
    auto prop = [&](const char* name, Vec2 size, void (*draw)(Painter&, Vec2)) {
        AddDrawn(atlas, name, size, kPropPixelsPerUnit, draw);
    };
    // Blocks are one world unit square, 128 by 128 pixels.
    auto block = [&](const char* name, void (*draw)(Painter&, Vec2)) {
        AddDrawn(atlas, name, {1, 1}, kBlockPixelsPerUnit, draw);
    };
    prop("Gun", {0.7f, 0.35f}, DrawGun);
    prop("MuzzleFlash", {0.35f, 0.35f}, DrawMuzzleFlash);
    prop("Bullet", {0.25f, 0.12f}, DrawBullet);
    prop("Knife", {0.7f, 0.25f}, DrawKnife);
    prop("BoxPiece", {0.35f, 0.35f}, DrawSplinter);
    prop("Spark", {0.25f, 0.25f}, DrawSpark);
    prop("Shard", {0.4f, 0.4f}, DrawShard);
    block("SpeedPad", DrawSpeedPad);
    block("CloneBooster", DrawCloneBooster);
    block("Portal", DrawPortal);
    block("ElectricField", DrawElectricField);
    block("Box", DrawBox);
    block("Obstacle", DrawObstacle);
    block("Goal", DrawGoal);
    block("DeadZone", DrawDeadZone);
    block("Platform", DrawPlatform);
    block("Wall", DrawWall);
    // The plain function pointer that block takes cannot carry a colour, so these go straight to
    // AddDrawn with a lambda that keeps its own copy.
    for (std::string_view colour : kBreakableColors)
        AddDrawn(atlas, "Breakable/" + std::string(colour), {1, 1}, kBlockPixelsPerUnit,
                 [c = ColorNamed(colour)](Painter& p, Vec2 s) { DrawBreakable(p, s, c); });
    AddDrawn(atlas, "Background", {2, 2}, kBlockPixelsPerUnit, DrawBackground);
}

}  // namespace content
