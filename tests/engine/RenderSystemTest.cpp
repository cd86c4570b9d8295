/*
 * Renders small scenes on a headless screen and judges them by the pixels of a saved screenshot
 * and by the counters of the last frame. The fixture sets up a runtime with a render system, a
 * main camera and an atlas of plain sprites. A test places sprites or canvas elements, calls Shot
 * to run one frame and write a PNG, then reads pixels back from that file. Tests that use a canvas
 * register DrawCanvases as an overlay. The atlas test at the end needs no fixture and compares two
 * atlases filled in different ways.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

Bitmap Filled(int w, int h, Color c) {
    Bitmap b(w, h);
    Painter(b).Fill(Shape::RoundedRect({0, 0, float(w), float(h)}, 0), c);
    return b;
}

// A 200 x 200 headless screen; one world unit is 20 pixels (orthographic size 5).
class RenderSystemTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the runtime, the render system and the atlas
    // already exist. Each sprite is 40 pixels at 20 pixels per unit, that is 2 x 2 world units and
    // again 40 x 40 pixels on this screen. Both are added before Build, so that they end up in one
    // atlas.
    RenderSystemTest() {
        Screen::Set(200, 200, {0, 0, 200, 200});
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->backgroundColor = Color::Black();
        SpriteOptions twentyPerUnit;
        twentyPerUnit.pixelsPerUnit = 20;
        atlas.Add("Red", Filled(40, 40, Color::Red()), twentyPerUnit);
        atlas.Add("Blue", Filled(40, 40, Color::Blue()), twentyPerUnit);
        atlas.Build();
    }
    ~RenderSystemTest() override { Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }

    // The name is also the key of the sprite in the atlas, so it has to be "Red" or "Blue".
    SpriteRenderer* Sprite(const char* name, Vec3 at, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = atlas.Find(name);
        r->sortingOrder = order;
        return r;
    }
    // The screenshot's pixel at a screen point (origin bottom-left).
    SDL_Color PixelAt(const std::string& png, int x, int y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        EXPECT_NE(loaded, nullptr);
        // A known format whatever the PNG decoder returned: on a little-endian machine its bytes
        // lie in memory as red, green, blue, alpha.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        // Surface rows run from the top, so y is turned over: on a 200 pixel high image y = 100 is
        // row 99. The step between rows is the pitch, which may be more than width * 4.
        auto* p = static_cast<Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        return c;
    }
    // The screenshot's pixels (origin bottom-left) that are no longer red, the ground's colour,
    // with the red they keep.
    struct Off {
        Vec2 at;
        int red;
    };
    std::vector<Off> NotRed(const std::string& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        EXPECT_NE(loaded, nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        std::vector<Off> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // The margins let slightly impure red still count as ground, so only visible
                // changes are reported.
                if (p[0] < 250 || p[1] > 60 || p[2] > 60)
                    out.push_back({{float(x), float(s->h - 1 - y)}, p[0]});
            }
        SDL_FreeSurface(s);
        return out;
    }
    // A label over a red ground on a canvas of one unit a pixel, drawn by the overlay.
    Text* LabelOnRed(const char* text, float size, Vec2 box) {
        render.AddOverlay(&DrawCanvases);
        GameObject* canvas = CreateCanvas("Canvas");
        // The same as the screen's size, which makes one canvas unit one pixel. The tests below
        // rely on this when they give offsets and outline widths.
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {200, 200};
        // Created before the label, so that the label comes later in the canvas and is drawn over
        // it.
        Image* ground = CreateImage("Ground", &canvas->transform(), nullptr, Color::Red());
        ground->rectTransform().SetSizeDelta({200, 200});
        Text* label = CreateText("Label", &canvas->transform(), text, size);
        label->rectTransform().SetSizeDelta(box);
        return label;
    }
    // Renders one frame into a PNG and returns its path. The process id keeps parallel test runs
    // apart, but within one process the path is the same each time: a new shot replaces the last,
    // so read its pixels first.
    std::string Shot() {
        std::string path = (std::filesystem::temp_directory_path() /
                            ("render_test_" + std::to_string(::getpid()) + ".png"))
                               .string();
        bool saved = false;
        // The callback writes to a local by reference, so it has to run within the single frame
        // below; the check after that frame confirms that it did.
        render.RequestScreenshot(path, [&](bool ok) { saved = ok; });
        rt.Frame(1.0 / 60);
        EXPECT_TRUE(saved);
        return path;
    }

    // Must stay before render, which is bound to the module handed to this runtime while the
    // members are being built.
    Runtime rt;
    RenderSystem& render = rt.AddModule(std::make_unique<RenderSystem>());
    SpriteAtlas atlas{"test"};
};

TEST_F(RenderSystemTest, DrawsInSortingOrderThenFartherFirstAndBatchesOneAtlas) {
    Sprite("Red", {0, 0, 0}, 1);
    // With 20 pixels a unit and the origin at 100, red covers x 80 to 120 and blue 100 to 140. So
    // 110 lies in the overlap and 135 in blue alone.
    Sprite("Blue", {1, 0, 0}, 0);  // overlaps red on the right, but sorts below it
    std::string png = Shot();
    EXPECT_EQ(render.lastFrame().sprites, 2);
    EXPECT_EQ(render.lastFrame().drawCalls, 1);
    SDL_Color middle = PixelAt(png, 110, 100), right = PixelAt(png, 135, 100);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(PixelAt(png, 50, 100).r + PixelAt(png, 50, 100).b, 10);  // background

    // Covers x 90 to 130, so it includes the pixel at 110. The camera stands at z = -10, which
    // makes z = -1 nearer than red's 0.
    Sprite("Blue", {0.5f, 0, -1}, 1);  // same order, nearer: above red
    png = Shot();
    EXPECT_GT(PixelAt(png, 110, 100).b, 200);
    std::filesystem::remove(png);
}

TEST_F(RenderSystemTest, FlatColourQuadsBlendByTheirAlphaLikeTexturedOnes) {
    Sprite("Red", {0, 0, 0}, 0);
    render.AddOverlay(&DrawCanvases);
    GameObject* canvas = CreateCanvas("Canvas");
    CreateImage("Dim", &canvas->transform(), nullptr, Color::Black().WithAlpha(0.5f));
    std::string png = Shot();
    SDL_Color dimmed = PixelAt(png, 100, 100);
    // Half of red's 255 shows through the half transparent black: about 128.
    EXPECT_NEAR(dimmed.r, 128, 3);
    EXPECT_LT(dimmed.b, 10);
    std::filesystem::remove(png);
}

TEST_F(RenderSystemTest, AnUnderscoreShowsAtASmallSizeWhereverItsLineFalls) {
    if (!Font::Default()->loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
    Text* label = LabelOnRed("____", 12, {100, 40});
    label->color = Color::Black();
    // Shifts by quarters of a pixel, so the thin stroke falls on a pixel row in one pass and
    // between two rows in another.
    for (float y : {0.0f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(y);
        label->rectTransform().SetAnchoredPosition({0, y});
        const std::string png = Shot();
        EXPECT_GT(NotRed(png).size(), 10u);
        std::filesystem::remove(png);
    }
}

TEST_F(RenderSystemTest, AnOutlineRimsTextWithItsColourAndFadesWithIt) {
    if (!Font::Default()->loaded()) GTEST_SKIP() << "DejaVu Sans is not installed";
    Text* label = LabelOnRed("Hi", 80, {200, 200});
    label->color = Color::Red();
    label->outlineColor = Color::Black();

    // The range allowed for the darkest pixel. Opaque black takes red down to about 0; at alpha
    // 0.1 it leaves 255 * 0.9, about 230, which is still below the 250 that NotRed asks for.
    const struct {
        const char* what;
        float width;
        float alpha;
        int darkest, lightest;  // red of the rim's darkest pixel; -1: no rim
    } cases[] = {
        {"no outline: red on red", 0, 1, -1, -1},
        {"an outline of 4", 4, 1, 0, 40},
        {"nearly faded: so is its outline", 4, 0.1f, 215, 245},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        label->outlineWidth = c.width;
        // Only the text's alpha changes. The outline's own colour stays opaque, so a fainter rim
        // shows that it follows the text.
        label->color.a = c.alpha;
        const std::string png = Shot();
        const std::vector<Off> dark = NotRed(png);
        std::filesystem::remove(png);
        // Without an outline, red text on red must leave no trace at all; otherwise the minimum
        // and the bounds below have pixels to work on.
        ASSERT_EQ(dark.empty(), c.darkest < 0);
        if (dark.empty()) continue;
        EXPECT_GT(dark.size(), 100u);
        int red = 255;
        for (const Off& p : dark) red = std::min(red, p.red);
        EXPECT_GE(red, c.darkest);
        EXPECT_LE(red, c.lightest);
        // Only around the glyphs: inside their boxes grown by the outline's width.
        Rect glyphs = label->layout().glyphs.front().box;
        for (const PlacedGlyph& g : label->layout().glyphs) {
            // Right and top are taken before x and y move, because xMax and yMax are computed from
            // them. The loop grows the box until it holds all glyphs.
            const float right = std::max(glyphs.xMax(), g.box.xMax());
            const float top = std::max(glyphs.yMax(), g.box.yMax());
            glyphs.x = std::min(glyphs.x, g.box.x);
            glyphs.y = std::min(glyphs.y, g.box.y);
            glyphs.width = right - glyphs.x;
            glyphs.height = top - glyphs.y;
        }
        // Brings the box from the label's units to screen pixels. The outline's width can be added
        // directly since a unit is a pixel, and one more pixel allows for soft edges: 5 for a
        // width of 4.
        const LocalToScreen map(label->rectTransform());
        const Vec2 low = map(Vec2{glyphs.x, glyphs.y}) - Vec2{c.width + 1, c.width + 1};
        const Vec2 high = map(Vec2{glyphs.xMax(), glyphs.yMax()}) + Vec2{c.width + 1, c.width + 1};
        for (const Off& off : dark) {
            const Vec2 p = off.at;
            EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y)
                << p.x << "," << p.y;
        }
    }
}

TEST_F(RenderSystemTest, RotatedAndFlippedSpritesHaveWorldBoundsAndOffscreenOnesAreCulled) {
    SpriteRenderer* r = Sprite("Red", {0, 0, 0}, 0);
    EXPECT_EQ(r->localBounds(), (Rect{-1, -1, 2, 2}));
    r->transform().SetRotation(45);
    // The sprite becomes 4 x 2 units. Turned by 45 degrees, its upright box is (4 + 2) / sqrt(2) =
    // 3 * sqrt(2) wide, about 4.24.
    r->transform().SetLocalScale({2, 1, 1});
    Rect b = r->bounds();
    EXPECT_NEAR(b.width, 3 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.center().x, 0, 1e-5f);
    // Far outside the view, which reaches only 5 units to each side, so the frame must count one
    // sprite.
    Sprite("Blue", {50, 0, 0}, 0);
    Shot();
    EXPECT_EQ(render.lastFrame().sprites, 1);
}

TEST_F(RenderSystemTest, AFixedAspectViewDrawsNothingOfTheWorldAroundIt) {
    Camera* camera = Camera::main();
    camera->fixedAspect = 0.5f;  // 100 x 200 pixels in the middle of the screen
    // 160 pixels, from x 20 to 180, while the view covers 50 to 150. The sprite would colour the
    // pixels at 47 and 153 if it were not cut off at the view.
    Sprite("Red", {0, 0, 0}, 0)->transform().SetLocalScale({4, 1, 1});  // 8 units wide
    std::string png = Shot();
    EXPECT_GT(PixelAt(png, 100, 100).r, 200);
    EXPECT_GT(PixelAt(png, 52, 100).r, 200);  // just inside the view's left edge
    EXPECT_LT(PixelAt(png, 47, 100).r, 10);   // just outside it: the background
    EXPECT_LT(PixelAt(png, 153, 100).r, 10);
    // The screen's own overlays still cover the whole screen.
    render.AddOverlay(&DrawCanvases);
    GameObject* canvas = CreateCanvas("Canvas");
    RectTransform& band =
        CreateImage("Band", &canvas->transform(), nullptr, Color::Blue())->rectTransform();
    // Anchored to opposite corners with no extra size, the image stretches over the whole canvas,
    // including x = 10 beside the camera's view.
    band.SetAnchors({0, 0}, {1, 1});
    band.SetSizeDelta({0, 0});
    png = Shot();
    EXPECT_GT(PixelAt(png, 10, 100).b, 200);
    std::filesystem::remove(png);
}

}  // namespace

namespace {

TEST(SpriteAtlasTest, BitmapsPaintedAtBuildPackAsIfAddedPainted) {
    SpriteAtlas added{"added"}, painted{"painted"};
    // Sizes run from 8 x 30 to 31 x 7, each with its own colour, so a different packing order or a
    // mixed-up bitmap would show.
    for (int i = 0; i < 24; ++i) {
        // Captures i by value, because one atlas receives the function itself and may call it
        // after this pass of the loop has ended.
        const auto paint = [i] {
            return Filled(8 + i, 30 - i, Color::Lerp(Color::Red(), Color::Blue(), i / 23.0f));
        };
        added.Add(fmt::format("S{}", i), paint());
        painted.AddPainted(fmt::format("S{}", i), paint);
    }
    added.Build();
    painted.Build();
    const Bitmap& a = added.texture()->pixels();
    const Bitmap& p = painted.texture()->pixels();
    // The sizes must match before the pixel loop, which reads both bitmaps within the bounds of
    // the first.
    ASSERT_EQ(a.width(), p.width());
    ASSERT_EQ(a.height(), p.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.at(x, y), p.at(x, y)) << x << "," << y;
    for (int i = 0; i < 24; ++i) {
        const std::string name = fmt::format("S{}", i);
        EXPECT_EQ(added.Find(name)->region, painted.Find(name)->region) << name;
    }
}

}  // namespace
