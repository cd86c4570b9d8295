/*
 * Checks that the two walls are moved onto the left and right edges of an orthographic camera's
 * view, level with the camera and at the controller's own depth. A test makes a camera and the
 * walls, runs one step, then compares where the walls ended up. The walls start well away from the
 * expected edges, so one that nothing moved cannot pass for one that was placed.
 */
#include "game/race/EdgeWallController.h"

#include "tests/game/MapObjectFixture.h"
#include "tests/support/LogCapture.h"

using engine::Vec3;

namespace race_test {
namespace {

using engine::LogType;

class EdgeWallTest : public MapObjectFixture {
protected:
    engine::GameObject* MakeWall(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("Wall");
        // Parked outside the views used here and at depth 0, while the controller is given depth
        // 1, so staying put and being moved give different results.
        go->transform().SetPosition({50, 50, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 30});
        return go;
    }
    // A wall left out stays null in the controller and in the fixture, so a test must not pass
    // that pointer to ExpectAt.
    EdgeWallController* MakeEdges(bool withLeft = true, bool withRight = true) {
        auto* edges = engine::GameObject::Create("EdgeWalls")->AddComponent<EdgeWallController>();
        if (withLeft) edges->wallLeft = left = MakeWall("WallLeft");
        if (withRight) edges->wallRight = right = MakeWall("WallRight");
        edges->zPosition = 1;
        return edges;
    }
    static void ExpectAt(const engine::GameObject* wall, Vec3 expected) {
        const Vec3 p = wall->transform().position();
        EXPECT_NEAR(p.x, expected.x, 1e-4f);
        EXPECT_NEAR(p.y, expected.y, 1e-4f);
        EXPECT_EQ(p.z, expected.z);
    }

    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
};

TEST_F(EdgeWallTest, WallsFollowTheViewsEdgesAsTheScreenAndCameraChange) {
    engine::Camera* camera = MakeCamera({1, 2, -10});
    MakeEdges();
    struct Case {
        int width, height;
        Vec3 camera;
        float halfWidth;
    };
    // The half width is the half height of 5 times width over height. In portrait that is 5 *
    // 0.5625 = 2.8125, so with the camera at x 1 the walls belong at -1.8125 and 3.8125.
    const Case cases[] = {
        {1080, 1920, {1, 2, -10}, 5 * 0.5625f},         // portrait
        {1920, 1080, {1, 2, -10}, 5 * 1920 / 1080.0f},  // the phone turned
        {1000, 1000, {-4, 3, -10}, 5},                  // square, camera moved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::Set(c.width, c.height, {0, 0, float(c.width), float(c.height)});
        camera->transform().SetPosition(c.camera);
        Step();  // the same frame's late update moves them
        ExpectAt(left, {c.camera.x - c.halfWidth, c.camera.y, 1});
        ExpectAt(right, {c.camera.x + c.halfWidth, c.camera.y, 1});
    }
}

TEST_F(EdgeWallTest, AnAssignedCameraWinsOverTheMainOne) {
    MakeCamera({0, 0, -10});
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    other->transform().SetPosition({10, 0, -10});
    other->orthographicSize = 2;
    MakeEdges()->mainCamera = other;
    Step();
    // 10 - 1.125 = 8.875; following the main camera would give -2.8125 instead.
    ExpectAt(left, {10 - 2 * 0.5625f, 0, 1});
}

TEST_F(EdgeWallTest, AMissingWallIsWarnedOfAndTheOtherStillFollows) {
    MakeCamera({0, 0, -10});
    MakeEdges(false, true);
    Step();
    EXPECT_EQ(CountLogged(LogType::Warning,
                          "[EdgeWallController] WallLeft or WallRight is not assigned. Script will "
                          "not update their positions."),
              1);
    ExpectAt(right, {5 * 0.5625f, 0, 1});
}

TEST_F(EdgeWallTest, WithoutACameraItSwitchesOffAndLeavesTheWalls) {
    // Capturing starts before the controller exists, so an error from its first step is included.
    tests::LogCapture capture;
    EdgeWallController* edges = MakeEdges();
    Step();
    EXPECT_FALSE(edges->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[EdgeWallController] "), 1);
    ExpectAt(left, {50, 50, 0});
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[EdgeWallController] Main Camera not found! Please assign a camera."}));
}

}  // namespace
}  // namespace race_test
