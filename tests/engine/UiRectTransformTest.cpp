/*
 * Checks how anchors, pivots, offsets and canvas scale turn into world rectangles, and how
 * canvases find their scale and sorting order. Tests on the UiTest fixture create a canvas and
 * read rectangles back, some of them again after the screen has changed size. The CanvasScaler
 * tests need no scene: they pass screen sizes straight to the scale computation.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/UiTestSupport.h"

using namespace engine;

namespace {

class UiRectTransformTest : public test::UiTest {};

// One rectangle and where it must land on two screens. Rectangles are x, y, width, height from the
// bottom-left corner, y up.
struct Placement {
    const char* what;
    // The size is the span between the anchors plus sizeDelta. Anchors that coincide make
    // sizeDelta the size itself; across the full width of 1080, a sizeDelta of -60 gives 1020.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect onReference;  // world rectangle on 1080 x 1920 (scale 1)
    Rect onWide;       // on 2160 x 1920 with the scaler matching width (scale 2, canvas 1080 x 960)
};

// Wide values are worked out on the 1080 x 960 canvas and then doubled. For the top-right case, x
// is 1080 - 10 - 100 = 970 and y is 960 - 20 - 50 = 890, giving 1940 and 1780 on screen.
const Placement kPlacements[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {440, 910, 200, 100},
     {880, 860, 400, 200}},
    {"bottom-left corner, pivot at its corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {100, 50},
     {10, 20, 100, 50},
     {20, 40, 200, 100}},
    {"top-right corner, pivot at its corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {970, 1850, 100, 50},
     {1940, 1780, 200, 100}},
    {"stretched with a 30 margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-60, -60},
     {30, 30, 1020, 1860},
     {60, 60, 2040, 1800}},
    {"top bar stretched across",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 160},
     {0, 1760, 1080, 160},
     {0, 1600, 2160, 320}},
};

// Compares each side by itself, so a failure names the side that is off, and allows for float
// rounding in the scaling.
void ExpectRectNear(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(UiRectTransformTest, AnchorsAndPivotsPlaceRectanglesOnTwoScreenSizes) {
    GameObject* canvas = CreateCanvas("Canvas");
    // Scaled by the width, the wide screen gives a canvas of another shape than the reference.
    canvas->GetComponent<CanvasScaler>()->screenMatchMode =
        CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // The same rectangles are measured on both screens with no setter called in between, so the
    // second set of results comes from the anchors and the scale alone.
    std::vector<RectTransform*> rects;
    for (const Placement& p : kPlacements) {
        RectTransform* r = CreateRect(p.what, &canvas->transform());
        r->SetAnchors(p.anchorMin, p.anchorMax);
        r->SetPivot(p.pivot);
        r->SetAnchoredPosition(p.anchoredPosition);
        r->SetSizeDelta(p.sizeDelta);
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        ExpectRectNear(rects[i]->worldRect(), kPlacements[i].onReference, kPlacements[i].what);

    // The width ratio is 2160 / 1080 = 2, so the canvas becomes 1080 x 960 units. The default mode
    // would pick the smaller ratio, 1, and give other rectangles. The frame lets the scaler take
    // up the new size.
    SetScreen(2160, 1920);
    Frame();
    for (std::size_t i = 0; i < rects.size(); ++i)
        ExpectRectNear(rects[i]->worldRect(), kPlacements[i].onWide, kPlacements[i].what);
}

TEST_F(UiRectTransformTest, OffsetsAndSizeFollowTheAnchors) {
    GameObject* canvas = CreateCanvas("Canvas");
    RectTransform* r = CreateRect("Panel", &canvas->transform());
    r->SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchors to the rectangle's corners, so with full stretch they act as
    // margins: 1080 - 40 - 40 = 1000 and 1920 - 100 - 200 = 1620. The negative maximum pulls the
    // top-right corner inwards.
    r->SetOffsetMin({40, 100});
    r->SetOffsetMax({-40, -200});
    EXPECT_EQ(r->size(), (Vec2{1000, 1620}));
    ExpectRectNear(r->worldRect(), {40, 100, 1000, 1620}, "stretched");
    // With both anchors on one point the span is zero, so size and sizeDelta must agree.
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetSize({300, 200});
    EXPECT_EQ(r->size(), (Vec2{300, 200}));
    EXPECT_EQ(r->sizeDelta(), (Vec2{300, 200}));
}

TEST_F(UiRectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndChildrenFollowResizes) {
    GameObject* canvas = CreateCanvas("Canvas");
    RectTransform* panel = CreateRect("Panel", &canvas->transform(), {400, 400});
    RectTransform* corner = CreateRect("Corner", panel, {50, 50});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    // The panel is anchored at the canvas centre, so a local position of 100 is also an anchored
    // position of 100; writing one must update the other.
    panel->SetLocalPosition({100, 0, 0});  // as a position tween would
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 0}));
    // The panel grows around its central pivot, so adding 200 to its width moves the right edge by
    // only 100. The corner child, anchored there, must follow without a frame being run.
    panel->SetSizeDelta({600, 400});
    // The panel's right edge is at 540 + 100 + 300 = 940 and its top at 960 + 200 = 1160; the
    // child's pivot sits on that corner, so its origin is 50 less on both axes.
    ExpectRectNear(corner->worldRect(), {540 + 100 + 300 - 50, 960 + 200 - 50, 50, 50}, "corner");
}

TEST_F(UiRectTransformTest, ScreenPointsConvertToLocalPointsOfRotatedAndScaledRectangles) {
    GameObject* canvas = CreateCanvas("Canvas");
    // The centre is at 540 + 100 = 640, 960. After the quarter turn the local x axis points up the
    // screen.
    RectTransform* r = CreateRect("Dial", &canvas->transform(), {200, 100}, {100, 0});
    r->SetLocalRotation(90);
    r->SetLocalScale({2, 2, 1});
    Vec2 local;
    // The point is 100 above the centre. Undoing the turn makes that local x, and undoing the
    // scale of 2 leaves 50.
    ASSERT_TRUE(r->ScreenPointToLocalPoint({640, 1060}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_EQ(r->screenPoint(), (Vec2{640, 960}));
    // 190 above the centre is 95 along local x, inside the half width of 100. The next point, 160
    // to the right, is 80 along local y, outside the half height of 50.
    EXPECT_TRUE(r->ContainsScreenPoint({640, 1150}));
    EXPECT_FALSE(r->ContainsScreenPoint({800, 960}));
    // A scale of zero cannot be undone, so the conversion has to report failure.
    r->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(r->ScreenPointToLocalPoint({640, 960}, nullptr, local));
}

// A match of 0 follows the width, 1 the height, and values between blend the two.
struct ScaleCase {
    Vec2 screen;
    float match;
    float factor;
};

TEST_F(UiRectTransformTest, TemplatesWithARectangleRootLayOutUnderTheirParent) {
    Template row("Row", RootOf<RectTransform>{}, [](GameObject& root) {
        // The cast is valid only because RootOf asks for a RectTransform as the template's root
        // transform.
        auto& rect = static_cast<RectTransform&>(root.transform());
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-40, 200});
    });
    ASSERT_NE(dynamic_cast<const RectTransform*>(&row.Prototype().transform()), nullptr);
    GameObject* canvas = CreateCanvas("Canvas");
    // The clone must keep the root's transform type; a plain Transform would have no anchors to
    // lay out with.
    auto* copy = dynamic_cast<RectTransform*>(&Instantiate(row, &canvas->transform())->transform());
    ASSERT_NE(copy, nullptr);
    // Stretched across the top: width 1080 - 40 = 1040, centred at x 20, with its bottom at 1920 -
    // 200 = 1720.
    EXPECT_EQ(copy->worldRect(), (Rect{20, 1720, 1040, 200}));
}

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    // For 2160 x 1920 the ratios are 2 and 1. Halfway in log space is the square root of 2, about
    // 1.414, where a plain average would give 1.5.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0, 1},
        {{540, 960}, 0.5f, 0.5f},
        {{2160, 1920}, 0, 2},
        {{2160, 1920}, 1, 1},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f},
    };
    CanvasScaler scaler;
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    for (const ScaleCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(CanvasScalerTest, ByDefaultTheWholeReferenceLayoutFitsAnyScreenShape) {
    const Vec2 screens[] = {{540, 960}, {720, 1600}, {1200, 1600}, {1920, 1080}, {2160, 1920}};
    CanvasScaler scaler;
    for (Vec2 screen : screens) {
        // The smaller ratio decides. On 1920 x 1080 that is 1080 / 1920 = 0.5625, so the layout
        // shows as 607.5 x 1080 and touches the top and bottom.
        Vec2 shown = scaler.referenceResolution * scaler.ScaleFactorFor(screen);
        EXPECT_LE(shown.x, screen.x + 0.01f) << screen.x << "x" << screen.y;
        EXPECT_LE(shown.y, screen.y + 0.01f) << screen.x << "x" << screen.y;
        // Fitting alone would also pass with a scale that is too small, so one side must match the
        // screen exactly.
        EXPECT_TRUE(std::abs(shown.x - screen.x) < 0.01f || std::abs(shown.y - screen.y) < 0.01f)
            << screen.x << "x" << screen.y << " touches neither edge";
    }
}

TEST_F(UiRectTransformTest, CanvasesAreQueryableAndNestedOnesTakeTheRootsScale) {
    // Half the reference size on both axes, which makes the expected scale 0.5 in any match mode.
    SetScreen(540, 960);
    GameObject* first = CreateCanvas("HudCanvas");
    GameObject* second = CreateCanvas("PopupCanvas", 10);
    GameObject* nested = GameObject::CreateWith<RectTransform>("Nested", &second->transform());
    auto* inner = nested->AddComponent<Canvas>();
    EXPECT_EQ(Canvas::FirstInScene(), first->GetComponent<Canvas>());
    EXPECT_EQ(Canvas::All().size(), 3u);
    EXPECT_FLOAT_EQ(first->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 0.5f);
    // Until overrideSorting is set, a nested canvas sorts with its root, here at 10; its own
    // sortingOrder counts only afterwards.
    EXPECT_EQ(inner->effectiveSortingOrder(), 10);
    inner->overrideSorting = true;
    inner->sortingOrder = 100;
    EXPECT_EQ(inner->effectiveSortingOrder(), 100);
    // The search starts at the object itself, so a canvas encloses its own object.
    EXPECT_EQ(Canvas::Enclosing(*nested), inner);
    EXPECT_STREQ(RenderModeName(inner->renderMode), "ScreenSpaceOverlay");
    // An inactive canvas is passed over, and the next root canvas becomes the first.
    first->SetActive(false);
    EXPECT_EQ(Canvas::FirstInScene(), second->GetComponent<Canvas>());
}

}  // namespace
