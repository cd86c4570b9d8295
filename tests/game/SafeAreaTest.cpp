// Safe-area fitting: anchors from the safe area and the margin (divided by the canvas scale),
// the first fit, and refits only when the safe area changes.
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/screens/SafeAreaHandler.h"
#include "tests/game/RaceFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

class SafeAreaTest : public race_test::RaceFixture {
protected:
    // The screen is set through static calls and outlasts the fixture, so the full safe area is
    // put back for later tests.
    ~SafeAreaTest() override { engine::Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }

    // Makes a panel with a handler, under a canvas or with no parent, and runs one frame so that
    // the handler has had its first fit by the time the panel is returned. Set the screen before
    // calling.
    engine::RectTransform& Fitted(bool onCanvas, SafeAreaHandler::Margin margin,
                                  Vec2 reference = {1080, 1920}, bool applyOnStart = true) {
        engine::Transform* parent = nullptr;
        if (onCanvas) {
            GameObject* canvas = engine::CreateCanvas("Canvas");
            canvas->GetComponent<engine::CanvasScaler>()->referenceResolution = reference;
            canvas->GetComponent<engine::Canvas>()->FitToScreen();
            parent = &canvas->transform();
        }
        engine::RectTransform* rect = engine::CreateRect("Panel", parent);
        auto* handler = rect->gameObject().AddComponent<SafeAreaHandler>();
        // Both fields are set before the first step, so the handler's first frame already sees
        // them.
        handler->safeAreaMargin = margin;
        handler->applyOnStart = applyOnStart;
        Step();
        return *rect;
    }
    // Counts fits by their trace lines, so it depends on the wording of the handler's log message.
    int Fits() const { return CountLogged(engine::LogType::Trace, "[SafeAreaHandler] Applied"); }
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaAndTheMarginOverTheCanvasScale) {
    struct Case {
        const char* name;
        Rect safe;
        SafeAreaHandler::Margin margin;
        Vec2 reference;  // the canvas scale is 1080 / its width
        bool onCanvas;
        Vec2 min, max;
    };
    // The notch case spans y from 60 to 60 + 1780 = 1840, each divided by the screen height of
    // 1920. In the scale 2 case, 1080 / 540 = 2 halves the margins: 20 becomes 10 on the left and
    // 40 becomes 20 at the top. Without a canvas the margins of 20 have no effect, and x runs from
    // 30 to 30 + 1020 = 1050.
    const Case cases[] = {
        {"no notch", {0, 0, 1080, 1920}, {}, {1080, 1920}, true, {0, 0}, {1, 1}},
        {"a notch and a home bar", {0, 60, 1080, 1780}, {}, {1080, 1920}, true,
         {0, 60.0f / 1920}, {1, 1840.0f / 1920}},
        {"a margin over scale 2", {0, 0, 1080, 1920}, {20, 0, 40, 0}, {540, 960}, true,
         {10.0f / 1080, 0}, {1, 1 - 20.0f / 1920}},
        {"no canvas: no margin", {30, 0, 1020, 1920}, {20, 20, 20, 20}, {1080, 1920}, false,
         {30.0f / 1080, 0}, {1050.0f / 1080, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::Set(1080, 1920, c.safe);
        engine::RectTransform& rect = Fitted(c.onCanvas, c.margin, c.reference);
        // One pixel is at least 1 / 1920, about 0.0005 of the screen, so this tolerance still
        // catches an error of a single pixel.
        EXPECT_NEAR(rect.anchorMin().x, c.min.x, 1e-5);
        EXPECT_NEAR(rect.anchorMin().y, c.min.y, 1e-5);
        EXPECT_NEAR(rect.anchorMax().x, c.max.x, 1e-5);
        EXPECT_NEAR(rect.anchorMax().y, c.max.y, 1e-5);
        // With zero offsets the panel's edges lie exactly on its anchors.
        EXPECT_EQ(rect.offsetMin(), (Vec2{0, 0}));
        EXPECT_EQ(rect.offsetMax(), (Vec2{0, 0}));
    }
}

TEST_F(SafeAreaTest, FitsOnTheFirstFrameEvenWithoutApplyOnStartAndAgainOnlyWhenTheAreaChanges) {
    engine::Screen::Set(1080, 1920, {0, 0, 1080, 1800});
    engine::RectTransform& rect = Fitted(true, {}, {1080, 1920}, false);
    EXPECT_NEAR(rect.anchorMax().y, 1800.0f / 1920, 1e-5);
    EXPECT_EQ(Fits(), 1);
    // Frames with an unchanged safe area must add no fit.
    Step(5);
    EXPECT_EQ(Fits(), 1);

    // The device turned.
    engine::Screen::Set(1080, 1920, {0, 0, 1000, 1920});
    Step();
    EXPECT_EQ(Fits(), 2);
    EXPECT_NEAR(rect.anchorMax().x, 1000.0f / 1080, 1e-5);
    // The refit must be the latest line logged, and it names the fitted object.
    EXPECT_TRUE(logged.Lines().back().second.ends_with(" to Panel"));
}

}  // namespace
