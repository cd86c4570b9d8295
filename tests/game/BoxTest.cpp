/*
 * Breaks two kinds of map obstacle and checks what follows: burst, pieces, sound and the
 * obstacle's own destruction. Most tests hand a made-up contact to OnCollisionEnter2D or call the
 * break method directly, and one lets moving bodies collide for real. The obstacles share the
 * fixture's templates and clip. Results are often found by counting objects by name, so leftovers
 * of an earlier case count too unless a test removes or subtracts them.
 */
#include "game/race/BreakableBox.h"
#include "game/race/ColorMatchBreakable.h"

#include "engine/scene/Template.h"
#include "tests/game/MapObjectFixture.h"

using engine::Vec3;
using Tovrik::Map::BreakableBox;
using Tovrik::Map::ColorMatchBreakable;

namespace race_test {
namespace {

using engine::LogType;

class BoxTest : public MapObjectFixture {
protected:
    // The prefabs and the sound are assigned after AddComponent, which is early enough because the
    // box uses them only when it breaks. They point at members of the fixture, so they stay valid
    // for the whole test body.
    BreakableBox* MakeBox(Vec2 position = {}) {
        auto* go = engine::GameObject::Create("Box");
        go->SetTag("Obstacle");
        go->transform().SetPosition({position, 0});
        go->AddComponent<engine::BoxCollider2D>();
        auto* box = go->AddComponent<BreakableBox>();
        box->brokenPiecesPrefab = &pieces;
        box->breakEffectPrefab = &burst;
        box->breakSound = &crack;
        return box;
    }
    ColorMatchBreakable* MakeObstacle(SquareColorType color) {
        auto* go = engine::GameObject::Create("Gate");
        go->SetTag("Obstacle");
        go->AddComponent<engine::BoxCollider2D>();
        auto* gate = go->AddComponent<ColorMatchBreakable>();
        gate->obstacleColor = color;
        gate->breakEffectPrefab = &burst;
        gate->breakSound = &crack;
        return gate;
    }
    // Skips objects already marked for destruction, so a caller gets one that will outlast the
    // step, or null. The callback returns true once a match is held, which ends the walk.
    engine::GameObject* FindNamed(std::string_view name) const {
        engine::GameObject* found = nullptr;
        rt.ForEachObject(false, [&](engine::GameObject& go) {
            if (go.name() == name && !go.IsMarkedForDestroy()) found = &go;
            return found != nullptr;
        });
        return found;
    }
    // The true argument brings in inactive children as well; without it the third part would be
    // missing and could not be checked for staying still.
    std::vector<engine::Rigidbody2D*> PartsOf(const engine::GameObject& root) const {
        return root.GetComponentsInChildren<engine::Rigidbody2D>(true);
    }

    // Three parts on dynamic bodies; the third is inactive and is not pushed.
    const engine::Template pieces{
        "Pieces", [](engine::GameObject& root) {
            root.transform().SetLocalScale({0.5f, 0.5f, 1});
            for (int i = 0; i < 3; ++i) {
                auto* part = engine::GameObject::Create("Part", &root.transform());
                // The parts sit at -1, 0 and 1, so the middle one lies exactly on the root. It has
                // no outward direction from there, yet the tests expect it to be pushed as hard as
                // its neighbour.
                part->transform().SetLocalPosition({i - 1.0f, 0, 0});
                // With no gravity, a part's speed comes from the break's push alone.
                part->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
                part->AddComponent<engine::BoxCollider2D>();
                part->SetActive(i < 2);
            }
        }};
    const engine::Template burst{"Burst", [](engine::GameObject&) {}};
    const engine::AudioClip crack{"crack", 1, std::vector<std::int16_t>(441, 1000)};
};

TEST_F(BoxTest, TwoSquaresInOneDispatchBreakItOnce) {
    // Creates the sound player; without it a break only logs a warning and the count of played
    // sounds would mean nothing.
    MakeServices();
    BreakableBox* box = MakeBox();
    // A Ref turns empty when its object is destroyed, so it can be tested after the step, when the
    // raw box pointer no longer may be used.
    engine::Ref<engine::GameObject> boxObject(&box->gameObject());
    SquareController* red = Square("Red", {-1, 0});
    SquareController* blue = Square("Blue", {1, 0}, SquareColorType::Blue);
    box->OnCollisionEnter2D(Contact(red->gameObject(), {1, 0}));
    // Both contacts arrive before any step, while the box is marked but still there, so only its
    // broken flag stops a second burst, set of pieces and sound.
    box->OnCollisionEnter2D(Contact(blue->gameObject(), {-1, 0}));
    EXPECT_TRUE(box->IsBroken());
    EXPECT_EQ(CountNamed("Burst"), 1);
    EXPECT_EQ(CountNamed("Pieces"), 1);
    EXPECT_EQ(sounds().played().size(), 1u);
    Step();
    EXPECT_FALSE(boxObject);
}

TEST_F(BoxTest, OnlyBodiesTaggedSquareBreakIt) {
    BreakableBox* box = MakeBox({2, 0});
    MakeBody("Bullet", "Untagged", {0, 0})
        ->GetComponent<engine::Rigidbody2D>()
        ->SetVelocity({8, 0});
    // At speed 8 the bullet covers 2.4 units in 0.3 s, enough to reach the box 2 units away, so
    // the box stays whole because of the tag and not for want of a hit.
    Seconds(0.3);
    EXPECT_FALSE(box->IsBroken());

    // A plain body with the tag is enough: the box asks nothing of the square itself.
    MakeBody("Square", "Square", {2, 3})->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -8});
    Seconds(0.3);
    EXPECT_EQ(CountNamed("Pieces"), 1);
    // Checked by name, since the box has been destroyed during these steps and its pointer is
    // dead.
    EXPECT_EQ(CountNamed("Box"), 0);
}

TEST_F(BoxTest, PiecesTakeTheBoxRotationKeepTheirScaleAndFlyApart) {
    BreakableBox* box = MakeBox({3, 4});
    // The box's scale of 2 must not reach the pieces, which keep the 0.5 of their template;
    // position and rotation do carry over.
    box->transform().SetLocalScale({2, 2, 1});
    box->transform().SetRotation(30);
    box->Break();

    engine::GameObject* root = FindNamed("Pieces");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), (Vec3{3, 4, 0}));
    EXPECT_NEAR(root->transform().rotation(), 30, 1e-4f);
    EXPECT_EQ(root->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));

    const auto parts = PartsOf(*root);
    ASSERT_EQ(parts.size(), 3u);
    for (engine::Rigidbody2D* part : parts) {
        // An impulse of 2 on a body of mass 1; the inactive part is left alone.
        const float expected = part->gameObject().activeSelf() ? 2.0f : 0.0f;
        EXPECT_NEAR(part->velocity().Length(), expected, 1e-4f);
    }
    EXPECT_NE(parts[0]->velocity(), parts[1]->velocity());
}

TEST_F(BoxTest, PiecesLastTheirLifetimeOrForEverWhenItIsZero) {
    struct Case {
        float lifetime;
        bool remainAfterFourSeconds;
    };
    // Zero and negative lifetimes both mean that the pieces stay. For a lifetime of 3 the checks
    // fall at 2.9 s and 4 s, on either side of the end. Pieces still there are then destroyed at
    // once, or the next case would count two sets.
    for (Case c : {Case{3, false}, Case{0, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.lifetime);
        BreakableBox* box = MakeBox();
        box->brokenPiecesLifetime = c.lifetime;
        box->Break();
        Seconds(2.9);
        EXPECT_EQ(CountNamed("Pieces"), 1);
        Seconds(1.1);
        EXPECT_EQ(CountNamed("Pieces"), c.remainAfterFourSeconds ? 1 : 0);
        while (engine::GameObject* left = FindNamed("Pieces")) engine::DestroyImmediate(left);
    }
}

TEST_F(BoxTest, NoExplosionForceLeavesThePiecesAtRest) {
    BreakableBox* box = MakeBox();
    box->brokenPiecesExplosionForce = 0;
    box->Break();
    engine::GameObject* root = FindNamed("Pieces");
    ASSERT_NE(root, nullptr);
    for (engine::Rigidbody2D* part : PartsOf(*root)) EXPECT_EQ(part->velocity(), (Vec2{0, 0}));
}

TEST_F(BoxTest, ColourObstacleBreaksOnlyForASquareOfItsColour) {
    struct Case {
        SquareColorType obstacle, square;
        const char* tag;
        bool breaks;
    };
    // Besides equal colours, a break needs the Square tag and a colour other than None: two Nones
    // do not match, and None is no wildcard for red.
    const Case cases[] = {
        {SquareColorType::Red, SquareColorType::Red, "Square", true},
        {SquareColorType::Pink, SquareColorType::Pink, "Square", true},
        {SquareColorType::Red, SquareColorType::Blue, "Square", false},
        {SquareColorType::None, SquareColorType::None, "Square", false},
        {SquareColorType::None, SquareColorType::Red, "Square", false},
        {SquareColorType::Red, SquareColorType::Red, "Untagged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.obstacle) << " obstacle, "
                                        << engine::EnumName(c.square) << " square, " << c.tag);
        ColorMatchBreakable* gate = MakeObstacle(c.obstacle);
        SquareController* square = Square("Square", {-1, 0}, c.square);
        square->gameObject().SetTag(c.tag);
        // Bursts of earlier cases are still in the scene, so each case compares the count before
        // and after its own contact.
        const int bursts = CountNamed("Burst");
        gate->OnCollisionEnter2D(Contact(square->gameObject(), {1, 0}));
        EXPECT_EQ(gate->gameObject().IsMarkedForDestroy(), c.breaks);
        EXPECT_EQ(CountNamed("Burst") - bursts, c.breaks ? 1 : 0);
        engine::DestroyImmediate(&gate->gameObject());
        engine::DestroyImmediate(&square->gameObject());
    }
}

TEST_F(BoxTest, ColourObstacleKeepsNoBrokenFlag) {
    MakeServices();
    ColorMatchBreakable* gate = MakeObstacle(SquareColorType::Green);
    SquareController* square = Square("Green", {-1, 0}, SquareColorType::Green);
    gate->OnCollisionEnter2D(Contact(square->gameObject(), {1, 0}));
    // The gate is only marked after the first contact, so it still gets this one and breaks again,
    // with a second burst and sound. BreakableBox differs here, as its flag lets one break
    // through.
    gate->OnCollisionEnter2D(Contact(square->gameObject(), {1, 0}));
    EXPECT_EQ(CountNamed("Burst"), 2);
    EXPECT_EQ(sounds().played().size(), 2u);
    Step();
    EXPECT_EQ(CountNamed("Gate"), 0);
}

TEST_F(BoxTest, WithoutTheSoundPlayerBreakSoundsAreWarnedOfAndTheBreakGoesOn) {
    BreakableBox* box = MakeBox();
    ColorMatchBreakable* gate = MakeObstacle(SquareColorType::Red);
    // MakeServices is not called in this test, so there is no sound player. The missing sound must
    // not cut the break short: both objects still end up marked for destruction.
    box->Break();
    gate->BreakObstacle();
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[BreakableBox] AudioManager.Instance is null. Cannot play break sound."));
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ColorMatchBreakable] AudioManager.Instance is null. Cannot play break "
                       "sound."));
    EXPECT_TRUE(box->gameObject().IsMarkedForDestroy());
    EXPECT_TRUE(gate->gameObject().IsMarkedForDestroy());
}

}  // namespace
}  // namespace race_test
