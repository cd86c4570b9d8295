#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    ~RenderCameraTest() override { Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }
    Runtime rt;

    Camera* MakeCamera(const char* name, bool main = true) {
        GameObject* go = GameObject::Create(name);
        if (main) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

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
        EXPECT_NEAR(camera->pixelsPerUnit(), v.height / (2 * v.size), 1e-3f);
        for (Vec3 p : points) {
            Vec3 screen = camera->WorldToScreenPoint(p);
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

TEST_F(RenderCameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    MakeCamera("Minimap", false);
    Camera* disabled = MakeCamera("Off");
    Camera* second = MakeCamera("Second");
    disabled->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
    disabled->gameObject().SetActive(false);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
