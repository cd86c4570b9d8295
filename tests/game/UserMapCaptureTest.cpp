/*
 * Checks how a placed object becomes a map record: colour floats turn into bytes, and a transform
 * turns into a position, a rotation and a scale. The colour cases need no scene, while the
 * transform cases build live objects through the game fixture and hand their transforms to the
 * record's constructor.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "game/maps/ColorBytes.h"
#include "game/maps/UserMapObjectData.h"
#include "tests/game/GameFixture.h"

using engine::Color;
using Tovrik::MapEditor::ColorBytes;
using Tovrik::MapEditor::PrefabType;
using Tovrik::MapEditor::UserMapObjectData;

namespace {

TEST(UserMapCapture, ColourChannelsClampAndRoundHalfToEven) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Color color;
        ColorBytes expected;
    };
    // Each channel is scaled by 255, held within 0 to 255 and rounded, with ties going to the even
    // neighbour: 127.5 gives 128 but 76.5 gives 76. NaN gives 0.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 0.5f}, {128, 128, 128, 128}},  // 127.5
        {{0.3f, 0.3f, 0.3f, 0.3f}, {76, 76, 76, 76}},      // 76.5
        {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {{-0.2f, 1.7f, 0.002f, 0.998f}, {0, 255, 1, 254}},
        {{nan, 1, 1, 1}, {0, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorBytes::Capture(c.color), c.expected)
            << c.color.r << ", " << c.color.g << ", " << c.color.b << ", " << c.color.a;
    }
    EXPECT_EQ(ColorBytes{}, (ColorBytes{255, 255, 255, 255}));
    EXPECT_EQ((ColorBytes{255, 0, 51, 0}).ToColor(), Color(1, 0, 0.2f, 0));
}

class UserMapCaptureScene : public testing_support::GameFixture {};

TEST_F(UserMapCaptureScene, TakesWorldPositionAndRotationAndLocalScale) {
    auto* container = engine::GameObject::Create("Map");
    container->transform().SetPosition({10, 0, 0});
    container->transform().SetLocalScale({2, 2, 1});
    auto* placed = engine::GameObject::Create("Box", &container->transform());
    placed->transform().SetLocalPosition({1, 3, 0});
    placed->transform().SetLocalScale({0.5f, 4, 1});

    // Position is taken in world space, 10 + 2 * 1 = 12 and 2 * 3 = 6, while scale stays the
    // object's own, so the container's factor of 2 does not enter it.
    const UserMapObjectData o(PrefabType::IntactBox, placed->transform(), {1, 2, 3, 4});
    EXPECT_EQ(o.id, PrefabType::IntactBox);
    EXPECT_EQ(o.position, (engine::Vec2{12, 6}));
    EXPECT_EQ(o.scale, (engine::Vec2{0.5f, 4}));
    EXPECT_EQ(o.colorRGBA, (ColorBytes{1, 2, 3, 4}));
}

TEST_F(UserMapCaptureScene, RotationIsStoredInZeroTo360AfterQuarterTurns) {
    struct Case {
        float turn;
        float expected;
    };
    // Three turns of 90 make 270; three of -90 make -270, which is stored as 90.
    for (Case c : {Case{90, 270}, Case{-90, 90}}) {
        auto* placed = engine::GameObject::Create("Pad");
        for (int i = 0; i < 3; ++i) placed->transform().Rotate(c.turn);
        const UserMapObjectData o(PrefabType::SpeedPad, placed->transform(), {});
        EXPECT_NEAR(o.rotation, c.expected, 1e-3f) << c.turn;
    }
}

}  // namespace
