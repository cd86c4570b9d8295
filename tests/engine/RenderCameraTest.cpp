/*
 * Checks how an orthographic camera maps between world units and screen pixels, and which camera
 * counts as the main one. The tests set the global screen size, configure a camera made by the
 * fixture and compare its projections with values worked out by hand. Points are sent to the
 * screen and back, so an error in one direction shows up even if each half looks plausible. The
 * screen is shared by the whole process, which is why the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    // Screen is static and outlives the fixture, so a size left behind would leak into later
    // tests.
    ~RenderCameraTest() override { Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }
    Runtime rt;

    Camera* MakeCamera(const char* name, bool main = true) {
        GameObject* go = GameObject::Create(name);
        if (main) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

// A screen size in pixels, half the view's height in world units, and the camera's position.
struct View {
    int width, height;
    float size;
    Vec3 eye;
};

TEST_F(RenderCameraTest, ScreenAndWorldPointsRoundTripWithDepth) {
    Camera* camera = MakeCamera("Main Camera");
    const View views[] = {
        {1080, 1920, 5, {0, 0, -10}}, {540, 960, 8, {3, -2, -10}}, {1920, 1080, 2.5f, {-7, 4, -1}}};
    const Vec3 points[] = {{0, 0, 0}, {1.5f, -2.25f, 3}, {-4, 7, 10}};
    for (const View& v : views) {
        Screen::Set(v.width, v.height, {0, 0, float(v.width), float(v.height)});
        camera->orthographicSize = v.size;
        camera->transform().SetPosition(v.eye);
        Vec3 centre = camera->WorldToScreenPoint({v.eye.x, v.eye.y, 0});
        EXPECT_NEAR(centre.x, v.width / 2.0f, 1e-3f);
        EXPECT_NEAR(centre.y, v.height / 2.0f, 1e-3f);
        // The full height shows 2 * size units: 1920 / (2 * 5) = 192 pixels per unit.
        EXPECT_NEAR(camera->pixelsPerUnit(), v.height / (2 * v.size), 1e-3f);
        for (Vec3 p : points) {
            Vec3 screen = camera->WorldToScreenPoint(p);
            // Screen z carries the distance from the camera, 3 - (-10) = 13 for the second point
            // in the first view. The way back needs it to restore the world z.
            EXPECT_NEAR(screen.z, p.z - v.eye.z, 1e-4f);
            Vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
    }
    // The top edge of the screen is orthographicSize above the camera.
    EXPECT_NEAR(camera->ScreenToWorldPoint({960, 1080, 0}).y, 4 + 2.5f, 1e-4f);
}

TEST_F(RenderCameraTest, AFixedAspectShowsTheSameViewCentredOnAnyScreen) {
    Camera* camera = MakeCamera("Main Camera");
    camera->orthographicSize = 10;
    camera->fixedAspect = 9.0f / 16.0f;
    camera->transform().SetPosition({1, -2, -10});
    // The largest 9:16 rectangle that fits, centred. On 720 x 1600 the width limits it: 720 * 16 /
    // 9 = 1280 high, with (1600 - 1280) / 2 = 160 below. On 1001 x 1600 the height does: 900 wide,
    // and of the 101 spare pixels 50 go left and 51 right.
    const struct {
        int width, height;
        Rect viewport;
    } screens[] = {
        {540, 960, {0, 0, 540, 960}},       // the reference shape: the whole screen
        {720, 1600, {0, 160, 720, 1280}},   // taller: bands above and below
        {1200, 1600, {150, 0, 900, 1600}},  // wider: bands on either side
        {1001, 1600, {50, 0, 900, 1600}},   // whole pixels, the odd one on the right
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        Screen::Set(s.width, s.height, {0, 0, float(s.width), float(s.height)});
        EXPECT_EQ(camera->viewport(), s.viewport);
        EXPECT_NEAR(camera->aspect(), 9.0f / 16.0f, 1e-3f);
        // Half the height is 10 and half the width 10 * 9 / 16 = 5.625, around the camera at (1,
        // -2). It is the same for each screen.
        EXPECT_EQ(camera->worldRect(), (Rect{1 - 5.625f, -12, 11.25f, 20}));
        // The view's corners land on the viewport's corners, and back.
        const Vec3 low = camera->WorldToScreenPoint({1 - 5.625f, -12, 0});
        const Vec3 high = camera->WorldToScreenPoint({1 + 5.625f, 8, 0});
        EXPECT_NEAR(low.x, s.viewport.xMin(), 1e-3f);
        EXPECT_NEAR(low.y, s.viewport.yMin(), 1e-3f);
        EXPECT_NEAR(high.x, s.viewport.xMax(), 1e-3f);
        EXPECT_NEAR(high.y, s.viewport.yMax(), 1e-3f);
        const Vec3 back = camera->ScreenToWorldPoint(high);
        EXPECT_NEAR(back.x, 1 + 5.625f, 1e-3f);
        EXPECT_NEAR(back.y, 8, 1e-3f);
    }
    camera->fixedAspect = 0;  // follows the screen again
    // The screen still has the last size set by the loop.
    EXPECT_EQ(camera->viewport(), (Rect{0, 0, 1001, 1600}));
    EXPECT_NEAR(camera->aspect(), 1001 / 1600.0f, 1e-5f);
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Made first but without the tag, so it must be passed over.
    MakeCamera("Minimap", false);
    Camera* disabled = MakeCamera("Off");
    Camera* second = MakeCamera("Second");
    disabled->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Enabled again it comes before Second, so creation order decides and not the order of
    // enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
    // The components stay enabled here; an inactive object alone is enough to rule its camera out.
    disabled->gameObject().SetActive(false);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
