/*
 * Checks that a portal moves a moving square to its partner's exit, keeps or replaces its
 * velocity, and rests together with the partner afterwards. Most tests call the portal's trigger
 * handler directly and look at the result before any further step; the last one lets the square
 * run in through the physics. MakePair() links two portals both ways and must come before Race()
 * and Enter(), which use the square it creates.
 */
#include "game/race/TeleporterController.h"

#include <functional>

#include "engine/scene/Template.h"
#include "tests/game/MapObjectFixture.h"
#include "tests/support/LogCapture.h"

using engine::Vec3;
using Tovrik::Environment::TeleporterController;

namespace race_test {
namespace {

using engine::LogType;

class TeleporterTest : public MapObjectFixture {
protected:
    // The collider is added before the controller because the controller looks for it as soon as
    // it is added, and switches itself off when there is none.
    TeleporterController* MakePortal(const std::string& name, Vec2 position, float rotation = 0) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition({position, 0});
        go->transform().SetRotation(rotation);
        go->AddComponent<engine::BoxCollider2D>();
        return go->AddComponent<TeleporterController>();
    }
    // Two portals naming each other, and a square standing in the first one.
    void MakePair(float rotationA = 0, float rotationB = 0) {
        a = MakePortal("A", {0, 0}, rotationA);
        b = MakePortal("B", {10, 5}, rotationB);
        a->otherPortal = b;
        b->otherPortal = a;
        square = Square("Red", {0, 0});
        Step();  // start steps
    }
    // What the physics would report when the square enters the portal.
    void Enter(TeleporterController* portal) { portal->OnTriggerEnter2D(ColliderOf(square)); }

    Vec2 SquarePosition() const { return square->transform().position().xy(); }
    Vec2 SquareVelocity() const { return square->GetComponent<engine::Rigidbody2D>()->velocity(); }
    // The nudge of 0.15 follows the exit's own up axis, so it turns with the portal: with B
    // unrotated at (10, 5) and no offset the square arrives at (10, 5.15), and with B turned by 90
    // degrees at (9.85, 5).
    static Vec2 ExpectedArrival(const TeleporterController* exit, float nudge = 0.15f) {
        return exit->GetExitPoint().xy() + exit->transform().up() * nudge;
    }

    // Borrowed pointers to objects of the scene. They dangle once a test destroys the objects,
    // until the next MakePair() sets them again.
    TeleporterController* a = nullptr;
    TeleporterController* b = nullptr;
    SquareController* square = nullptr;
};

TEST_F(TeleporterTest, ColliderBecomesATriggerAndAPortalWithoutOneSwitchesOff) {
    tests::LogCapture capture;
    TeleporterController* portal = MakePortal("A", {0, 0});
    EXPECT_TRUE(ColliderOf(portal).isTrigger());
    EXPECT_TRUE(portal->enabled());

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<TeleporterController>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_EQ(CountLogged(LogType::Error, "[Teleporter] "), 1);
    // Comparing the whole list also proves that the first portal, which has a collider, logged no
    // error.
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[Teleporter] Không tìm thấy Collider2D trên cổng dịch chuyển!"}));
}

TEST_F(TeleporterTest, ExitPointTurnsTheOffsetWithThePortal) {
    TeleporterController* portal = MakePortal("A", {2, 3}, 90);
    // A quarter turn takes the offset (1, 0.5) to (-0.5, 1), so the exit point is (1.5, 4). Adding
    // the offset unturned would give (3, 3.5).
    portal->exitOffset = {1, 0.5f};
    ExpectNear(portal->GetExitPoint().xy(), {2 - 0.5f, 3 + 1});
}

TEST_F(TeleporterTest, SquareComesOutNudgedPastTheExitWithItsWorldVelocity) {
    struct Case {
        float rotationA, rotationB;
    };
    for (Case c : {Case{0, 0}, Case{90, 0}, Case{0, 90}, Case{45, 200}, Case{180, 270}}) {
        SCOPED_TRACE(testing::Message() << "A " << c.rotationA << ", B " << c.rotationB);
        MakePair(c.rotationA, c.rotationB);
        // With B turned by 90 degrees this offset becomes (-1, 0.5): the exit lies at (9, 5.5) and
        // the nudge takes the square to (8.85, 5.5). The velocity stays (6, 6) whatever the two
        // rotations are.
        b->exitOffset = {0.5f, 1};
        Race(square, {6, 6});
        Enter(a);
        ExpectNear(SquarePosition(), ExpectedArrival(b));
        EXPECT_EQ(SquareVelocity(), (Vec2{6, 6}));
        EXPECT_EQ(square->GetComponent<engine::Rigidbody2D>()->angularVelocity(), 0);
        EXPECT_EQ(square->CurrentState(), SquareController::State::Move);
        // Removed at once, so that no portal or square of this case is left to meet those of the
        // next, which are created in the same places.
        for (auto* go : {&a->gameObject(), &b->gameObject(), &square->gameObject()})
            engine::DestroyImmediate(go);
    }
}

TEST_F(TeleporterTest, ANearlyStoppedSquareIsEjectedAlongThePartnersRightAxis) {
    struct Case {
        Vec2 arriving;
        bool ejected;
    };
    // The threshold is a squared speed of 0.01.
    for (Case c : {Case{{0, 0}, true}, Case{{0.05f, 0.05f}, true}, Case{{0, -0.099f}, true},
                   Case{{0.1f, 0.01f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.arriving.x << ", " << c.arriving.y);
        // B is turned so that its right axis differs from A's and from the world's: the ejected
        // square must leave at about (4.33, 2.5), not at (5, 0).
        MakePair(0, 30);
        Race(square, c.arriving);
        Enter(a);
        ExpectNear(SquareVelocity(), c.ejected ? b->transform().right() * 5 : c.arriving);
        for (auto* go : {&a->gameObject(), &b->gameObject(), &square->gameObject()})
            engine::DestroyImmediate(go);
    }
}

TEST_F(TeleporterTest, BothPortalsRestForTheCooldownOfThePortalEntered) {
    MakePair();
    // Different times show which portal sets the rest for both.
    a->teleportCooldown = 1;
    b->teleportCooldown = 3;
    Race(square, {6, 6});
    Enter(a);
    EXPECT_TRUE(a->IsOnCooldown());
    EXPECT_TRUE(b->IsOnCooldown());

    // The square that came out, or any other, passes over both while they rest.
    const Vec2 arrived = SquarePosition();
    Enter(b);
    Enter(a);
    EXPECT_EQ(SquarePosition(), arrived);

    Seconds(0.9);
    EXPECT_TRUE(b->IsOnCooldown());
    Seconds(0.2);
    EXPECT_FALSE(a->IsOnCooldown());
    EXPECT_FALSE(b->IsOnCooldown());  // A's one second, not B's three

    // Entering through B now makes its three seconds count for both: A still rests after 1.1 s and
    // is free after 3.1 s.
    Enter(b);
    ExpectNear(SquarePosition(), ExpectedArrival(a));
    Seconds(1.1);
    EXPECT_TRUE(a->IsOnCooldown());
    Seconds(2);
    EXPECT_FALSE(a->IsOnCooldown());
}

TEST_F(TeleporterTest, TheSquarePassesOverWhenNothingCanSendIt) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each row spoils one condition of a jump that would otherwise go through. The partner's row
    // uses B's own rest while A is ready, so A has to ask its partner as well as itself.
    const Case cases[] = {
        {"no partner", [this] { a->otherPortal = nullptr; }},
        {"partner resting", [this] { b->StartRoutine(b->CooldownRoutine(5)); }},
        {"square idle", [this] { square->moveState = SquareController::MoveState::Idle; }},
        {"square finished", [this] { square->moveState = SquareController::MoveState::Finish; }},
        {"not tagged as a square", [this] { square->gameObject().SetTag("Box"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePair();
        Race(square, {6, 6});
        // Runs after Race(), so that the changed state or tag is what the portal finds on entry.
        c.arrange();
        Enter(a);
        EXPECT_EQ(SquarePosition(), (Vec2{0, 0}));
        // A refused entry must not start the rest, or the portal would be blocked for the next
        // square.
        EXPECT_FALSE(a->IsOnCooldown());
        for (auto* go : {&a->gameObject(), &b->gameObject(), &square->gameObject()})
            engine::DestroyImmediate(go);
    }
}

TEST_F(TeleporterTest, EffectsAtBothEndsAndTheSoundAtTheEntryFollowTheSwitch) {
    MakeServices();
    const engine::Template burst("Burst", [](engine::GameObject&) {});
    const engine::AudioClip whoosh("whoosh", 1, std::vector<std::int16_t>(441, 1000));
    MakePair();
    a->teleportEffectPrefab = &burst;
    b->teleportEffectPrefab = &burst;
    a->teleportSound = &whoosh;
    b->exitOffset = {0, 2};
    Race(square, {6, 6});
    Enter(a);

    std::vector<Vec2> effects;
    // The visitor returns false for each object, and the walk goes on, so both effects are
    // collected, the entry's first.
    rt.ForEachObject(false, [&](engine::GameObject& go) {
        if (go.name() == "Burst") effects.push_back(go.transform().position().xy());
        return false;
    });
    ASSERT_EQ(effects.size(), 2u);
    ExpectNear(effects[0], {0, 0});
    ExpectNear(effects[1], {10, 7});  // the exit point itself, not the nudged position
    ASSERT_EQ(sounds().played().size(), 1u);
    EXPECT_EQ(sounds().played()[0].clip, "whoosh");
    EXPECT_FLOAT_EQ(sounds().played()[0].volume, 0.7f);
    EXPECT_EQ(sounds().played()[0].position, (Vec3{0, 0, 0}));

    AudioManager::Instance()->SetSfxActive(false);
    Seconds(1.1);
    Enter(b);
    EXPECT_EQ(sounds().played().size(), 1u);
}

TEST_F(TeleporterTest, WithoutTheAudioManagerTheJumpGoesOnWithAWarning) {
    const engine::AudioClip whoosh("whoosh", 1, std::vector<std::int16_t>(441, 1000));
    MakePair();
    a->teleportSound = &whoosh;
    Race(square, {6, 6});
    Enter(a);
    // The name in brackets is the entered portal's: the sound belongs to the entry, so A reports
    // the missing manager.
    EXPECT_EQ(CountLogged(LogType::Warning,
                          "[A] AudioManager.Instance is null. Cannot check SFX settings to play "
                          "teleport sound."),
              1);
    ExpectNear(SquarePosition(), ExpectedArrival(b));
}

TEST_F(TeleporterTest, ASquareRunningIntoAPortalComesOutOfItsPartnerAndRunsOn) {
    MakePair();
    square->transform().SetPosition({-3, 0, 0});
    Race(square, {6, 0});
    // At 6 units a second the square covers only 3.6 units in this time, so an x beyond 10.15
    // takes the jump as well as some running afterwards.
    Seconds(0.6);
    // Sent once: it came out inside B's trigger, which was resting, and ran on from there.
    EXPECT_GT(square->transform().position().x, 10.15f);
    EXPECT_NEAR(square->transform().position().y, 5.15f, 1e-3f);
    EXPECT_EQ(SquareVelocity(), (Vec2{6, 0}));
    EXPECT_TRUE(b->IsOnCooldown());
}

}  // namespace
}  // namespace race_test
