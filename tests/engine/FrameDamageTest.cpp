/*
 * Checks which parts of the screen must be redrawn when one frame's draw list follows another.
 * FrameDamage remembers the list from the last Update and answers with either the whole screen or
 * a few pixel rectangles. So each test first feeds it a starting frame, whose answer is always the
 * whole screen, and then judges the answer to the next. Boxes are given with the origin at the
 * bottom left, while the rectangles in the answer count rows from the top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/FrameDamage.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 100;
const Color kClear = Color::Black();

// A quad of the given screen rectangle (origin bottom-left, as the draw list takes it).
void AddBox(DrawList& list, Rect r, Color c = Color::White(), const Texture* t = nullptr) {
    // The second set of corners spans 0 to 1 both ways, so a texture is shown in full.
    list.AddQuad(t, DrawList::RectCorners(r), DrawList::RectCorners({0, 0, 1, 1}), c);
}

// The rectangle in pixels from the top-left that a box's redraw covers, a pixel around it.
PixelRect Around(Rect r) {
    // Flips the vertical axis and adds the border. The box {10, 10, 20, 20} reaches up to 30, so
    // its top row is 100 - 30 - 1 = 69 and the result is {9, 69, 22, 22}.
    return {static_cast<int>(r.x) - 1, kH - static_cast<int>(r.yMax()) - 1,
            static_cast<int>(r.width) + 2, static_cast<int>(r.height) + 2};
}

}  // namespace

TEST(FrameDamageTest, FirstFrameResizeAndInvalidateRedrawWhole) {
    FrameDamage damage;
    DrawList list;
    list.Reset(kW, kH);
    AddBox(list, {10, 10, 20, 20});
    EXPECT_TRUE(damage.Update(list, kClear).whole);
    EXPECT_FALSE(damage.Update(list, kClear).whole);
    // Each Update also becomes the base for the next one, so the new clear colour causes one whole
    // redraw and not one every frame.
    EXPECT_TRUE(damage.Update(list, Color::White()).whole) << "the clear colour changed";
    damage.Invalidate();
    EXPECT_TRUE(damage.Update(list, Color::White()).whole);
    DrawList bigger;
    bigger.Reset(kW + 1, kH);
    AddBox(bigger, {10, 10, 20, 20});
    EXPECT_TRUE(damage.Update(bigger, Color::White()).whole);
}

TEST(FrameDamageTest, ChangedQuadsGiveTheirOldAndNewPlaces) {
    Texture texture("t", Bitmap(4, 4));
    Texture other("u", Bitmap(4, 4));
    // The place called moved starts 10 pixels to the right of a, while far lies across the screen.
    // That distance decides between one joined rectangle and two.
    const Rect a{10, 10, 20, 20}, b{150, 60, 20, 20}, moved{40, 10, 20, 20}, far{170, 70, 20, 20};
    struct Case {
        std::string what;
        std::function<void(DrawList&)> next;
        std::vector<PixelRect> want;
    };
    // The joined rectangle runs from 9 to 61, which is 52 wide. When a quad goes or comes, b
    // shifts to another position in the list but must not count as changed, so quads cannot simply
    // be compared index by index. The other texture has the same size, so its identity alone makes
    // the difference.
    const std::vector<Case> cases = {
        {"nothing changed",
         [&](DrawList& l) {
             AddBox(l, a, Color::White(), &texture);
             AddBox(l, b);
         },
         {}},
        {"a quad moved near: one rectangle over both places",
         [&](DrawList& l) {
             AddBox(l, moved, Color::White(), &texture);
             AddBox(l, b);
         },
         {{9, 69, 52, 22}}},
        {"a quad moved far: two rectangles",
         [&](DrawList& l) {
             AddBox(l, far, Color::White(), &texture);
             AddBox(l, b);
         },
         {Around(a), Around(far)}},
        {"a colour changed",
         [&](DrawList& l) {
             AddBox(l, a, Color::White(), &texture);
             AddBox(l, b, Color::Black());
         },
         {Around(b)}},
        {"another texture",
         [&](DrawList& l) {
             AddBox(l, a, Color::White(), &other);
             AddBox(l, b);
         },
         {Around(a)}},
        {"a quad went",
         [&](DrawList& l) { AddBox(l, b); },
         {Around(a)}},
        {"a quad came",
         [&](DrawList& l) {
             AddBox(l, a, Color::White(), &texture);
             AddBox(l, moved);
             AddBox(l, b);
         },
         {Around(moved)}},
    };
    for (const Case& c : cases) {
        // A fresh tracker for every case keeps one case's frame from becoming the base of the
        // next.
        FrameDamage damage;
        DrawList first;
        first.Reset(kW, kH);
        AddBox(first, a, Color::White(), &texture);
        AddBox(first, b);
        damage.Update(first, kClear);
        DrawList next;
        next.Reset(kW, kH);
        c.next(next);
        const Damage& got = damage.Update(next, kClear);
        EXPECT_FALSE(got.whole) << c.what;
        EXPECT_EQ(got.rects, c.want) << c.what;
    }
}

TEST(FrameDamageTest, AClippedQuadDamagesOnlyWithinItsClip) {
    auto frame = [](float x) {
        DrawList l;
        l.Reset(kW, kH);
        // The box is 40 high but the clip lets only 10 rows through.
        l.SetClip(Rect{0, 40, kW, 10});  // rows 50 to 60 from the top
        AddBox(l, {x, 30, 20, 40});
        return l;
    };
    FrameDamage damage;
    damage.Update(frame(10), kClear);
    // Covers the old and new places from 9 to 121, with the height cut to the 10 clipped rows plus
    // a pixel on either side.
    const std::vector<PixelRect> want = {{9, 49, 112, 12}};
    EXPECT_EQ(damage.Update(frame(100), kClear).rects, want);
}

TEST(FrameDamageTest, RedrawnPixelsOfATextureRedrawItsQuads) {
    Texture texture("t", Bitmap(4, 4));
    DrawList list;
    list.Reset(kW, kH);
    AddBox(list, {10, 10, 20, 20}, Color::White(), &texture);
    FrameDamage damage;
    damage.Update(list, kClear);
    // The edit changes no pixel, yet it has to count as a change. The draw list is the same in
    // both updates, so the damage can come from nothing but the texture.
    texture.Edit([](Bitmap&) {});
    const Damage& got = damage.Update(list, kClear);
    const std::vector<PixelRect> want = {Around({10, 10, 20, 20})};
    EXPECT_EQ(got.rects, want);
}

TEST(FrameDamageTest, ManySmallChangesStayWithinABudgetAndLargeOnesRedrawWhole) {
    constexpr int kSide = 2000;
    auto grid = [](float shift) {
        DrawList l;
        l.Reset(kSide, kSide);
        // Sixteen small boxes in a 4 by 4 grid, 600 pixels apart. A shift of one pixel changes
        // every one of them.
        for (int i = 0; i < 16; ++i) AddBox(l, {(i % 4) * 600.0f + shift, (i / 4) * 600.0f, 10, 10});
        return l;
    };
    FrameDamage damage;
    damage.Update(grid(0), kClear);
    const Damage& small = damage.Update(grid(1), kClear);
    ASSERT_FALSE(small.whole);
    // Sixteen changes have to fit into eight rectangles, so some must be joined. Joining two
    // neighbours in a row costs about 613 by 12 pixels, and eight such pairs stay far below the
    // limit of a million checked next.
    EXPECT_EQ(small.rects.size(), 8u);
    long long covered = 0;
    for (const PixelRect& r : small.rects) covered += static_cast<long long>(r.width) * r.height;
    EXPECT_LT(covered, kSide * kSide / 4) << "joined into rectangles far larger than the changes";

    auto screen = [](Color c) {
        DrawList l;
        l.Reset(kW, kH);
        AddBox(l, {0, 0, kW, kH}, c);
        return l;
    };
    // This frame only sets the base at the new size. The one after it keeps the size and changes
    // the colour of a box that fills the screen, so the whole redraw comes from the amount of
    // change.
    damage.Update(screen(Color::White()), kClear);
    EXPECT_TRUE(damage.Update(screen(Color::Black()), kClear).whole);
}
