/*
 * Checks how a square launches, bounces, plays impact sounds, counts contacts, is crushed and
 * reacts to triggers. Some tests hand the square a contact built by hand, so that its normal and
 * speed are exact; others let the physics find the contacts over many steps. A bounce is worked
 * out from the square's last real velocity, which Update() takes from the body, so a test that
 * sets a velocity must call Update() before the contact. A square's start step stills it when no
 * race is running, so tests that step the world first run that step and only then call
 * StartMoving().
 */
#include <functional>
#include <set>

#include "engine/physics/Physics2D.h"
#include "game/race/SquarePusher.h"
#include "tests/game/RaceFixture.h"

namespace race_test {
namespace {

using engine::LogType;
using State = SquareController::State;

// Stands in for the dead-zone wall or a moving platform: pushes along a fixed direction.
class TestPusher : public engine::Component, public Tovrik::Entities::SquarePusher {
    ENGINE_COMPONENT(TestPusher)
public:
    Vec2 direction;
    Vec2 GetMoveDirection() const override { return direction; }
};

class SquareControllerTest : public RaceFixture {
protected:
    // A moving square whose last real velocity is v.
    SquareController* MovingAt(Vec2 v, float targetSpeed = 8) {
        // The order counts. The target speed must be in place before StartMoving(), which launches
        // at that speed on a diagonal of its own; v then replaces that launch, and Update()
        // records v as the last velocity from which the next bounce is computed.
        SquareController* square = Square("Red", {0, 0});
        square->targetSpeed = targetSpeed;
        square->StartMoving();
        square->body()->SetVelocity(v);
        square->Update();
        return square;
    }
};

TEST_F(SquareControllerTest, CreationSetsUpTheBodyAndAStandingSquareWaits) {
    SquareController* square = Square("Blue", {0, 0}, SquareColorType::Blue);
    engine::Rigidbody2D* body = square->body();
    EXPECT_EQ(square->squareName, "Blue");
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_TRUE(body->continuousDetection());
    // The body gets a velocity first, so that the zero after the step shows the square being
    // stopped and not merely never having moved.
    body->SetVelocity({3, 0});
    Step();  // start step: no race is running, so it stands still
    EXPECT_EQ(body->velocity(), Vec2{});
    EXPECT_EQ(square->CurrentState(), State::Idle);
}

TEST_F(SquareControllerTest, LaunchesOnlyOnTheFourDiagonalsAtTargetSpeed) {
    SquareController* square = Square("Red", {0, 0});
    std::set<int> seen;
    // If each launch picks one of the four diagonals with equal chance, 64 launches miss one of
    // them about 4 times in 100 million, so the full set can be demanded below.
    for (int i = 0; i < 64; ++i) {
        square->StartMoving();
        const Vec2 v = square->body()->velocity();
        EXPECT_NEAR(v.Length(), 8, 1e-4);
        const float angle = Degrees(v);
        // Rounds to the closest of 45, 135, 225 and 315: an angle of 134.9995 gives (134.9995 -
        // 45) / 90 = 0.99999, which rounds to 1 and so to 135. The exact multiple is what goes
        // into the set, free of float noise.
        const int nearest = static_cast<int>(std::lround((angle - 45) / 90)) * 90 + 45;
        EXPECT_NEAR(angle, nearest, 1e-3);
        seen.insert(nearest);
        // Launching records the velocity itself, without an Update(), so a contact in the very
        // first step already has a direction to turn.
        EXPECT_EQ(square->LastVelocity(), v);
    }
    EXPECT_EQ(seen, (std::set<int>{45, 135, 225, 315}));
    EXPECT_EQ(square->CurrentState(), State::Move);
}

TEST_F(SquareControllerTest, BounceTurnsTheDominantAxisBackAndClampsTheSpeed) {
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Vec2 arriving;
        Vec2 normal;
        float targetSpeed;
        float leavingAngle;
        float leavingSpeed;
    };
    // Only the axis of the normal counts, not its sign: a side contact turns x, so (5.66, 5.66)
    // leaves as (-5.66, 5.66) at 135 degrees, and a floor contact turns y and gives 315. A tie
    // between the axes counts as a floor. The speed is held between 0.5 and 1.1 times the target:
    // at target 8, 20 becomes 8.8 and 1 becomes 4, while (7, 1) keeps its length of 7.0711 and is
    // only put back on the diagonal. At target 12 the upper limit is 13.2.
    const Case cases[] = {
        {"side wall", {8 * d, 8 * d}, {1, 0}, 8, 135, 8},
        {"side wall, other sign", {8 * d, 8 * d}, {-1, 0}, 8, 135, 8},
        {"floor", {8 * d, 8 * d}, {0, 1}, 8, 315, 8},
        {"exactly 45 degrees is a floor", {8 * d, 8 * d}, {d, d}, 8, 315, 8},
        {"down-left off a ceiling", {-8 * d, -8 * d}, {0, -1}, 8, 135, 8},
        {"too fast", {20 * d, 20 * d}, {1, 0}, 8, 135, 8.8f},
        {"too slow", {1 * d, 1 * d}, {1, 0}, 8, 135, 4},
        {"off the axis, still a diagonal", {7, 1}, {1, 0}, 8, 135, 7.0711f},
        {"boosted clamp", {20 * d, 20 * d}, {0, 1}, 12, 315, 13.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquareController* square = MovingAt(c.arriving, c.targetSpeed);
        // The wall lends only its tag; the contact is built by hand and the world is not stepped,
        // so its place and the squares left from earlier cases have no effect.
        GameObject* wall = Block("Wall", {5, 5}, {1, 1}, "Wall");
        square->OnCollisionEnter2D(Contact(*wall, c.normal));
        const Vec2 v = square->body()->velocity();
        EXPECT_NEAR(Degrees(v), c.leavingAngle, 1.0f + 1e-3f);  // the jitter
        EXPECT_NEAR(v.Length(), c.leavingSpeed, 1e-3);
        EXPECT_EQ(square->LastVelocity(), c.arriving);  // taken again from the body next frame
    }
}

TEST_F(SquareControllerTest, TwoContactsOfOneStepOnOneSideLeaveInThatStep) {
    // Each layout begins two floor contacts in the step the square lands: each starts from the
    // last real velocity, so the second turns the same way as the first instead of undoing it.
    struct Case {
        const char* what;
        std::function<void()> build;
        Vec2 start;  // the square lands on the middle of the pair
    };
    // The arriving square moves one unit right for each unit down, so it starts as far left of the
    // middle as it has to fall. With unit squares, the first layout has its floor at y -2.5 and a
    // drop of 2, hence x -2; the second has its tops at -1.5 and a drop of 1, hence x -1.
    const Case cases[] = {
        {"the seam of two flush blocks",
         [] {
             Block("Left floor", {-2, -3}, {4, 1}, "Wall");
             Block("Right floor", {2, -3}, {4, 1}, "Wall");
         },
         {-2, 0}},
        {"two squares side by side",
         [this] {
             Square("Left", {-0.5f, -2});
             Square("Right", {0.5f, -2});
         },
         {-1, 0}},
    };
    const float d = std::sqrt(0.5f);
    const Vec2 arriving{8 * d, -8 * d};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each layout gets a world of its own, so the floor of one case cannot catch the square of
        // the next. It must exist, with its physics module, before the blocks and the square are
        // created.
        engine::Runtime local;
        local.AddModule(std::make_unique<engine::PhysicsWorld>());
        c.build();
        SquareController* square = Square("Red", c.start);
        // Runs the square's start step, which would otherwise clear the velocity set below.
        local.Frame(kStep);
        square->StartMoving();
        square->body()->SetVelocity(arriving);
        square->Update();
        int steps = 0;
        // Stops at the first step that changes the velocity, so the checks see the state right
        // after landing. Had the second contact undone the first, the square would seem to fly on
        // unchanged or leave at a wrong angle.
        while (steps < 50 && (square->body()->velocity() - arriving).Length() < 1e-4f) {
            local.Frame(kStep);
            ++steps;
        }
        ASSERT_LT(steps, 50) << "never landed";
        const Vec2 v = square->body()->velocity();
        EXPECT_NEAR(Degrees(v), 45, 1.5f);
        EXPECT_NEAR(v.Length(), 8, 0.1f);
    }
}

// The side wall has to turn x and the top wall has to turn y; if only one of the two contacts
// counted, the square would leave at 135 or 315 degrees and stay pressed into the corner.
TEST_F(SquareControllerTest, ASquareDrivenIntoACornerLeavesOnTheOppositeDiagonal) {
    Block("Right", {3, 0}, {1, 10}, "Wall");
    Block("Top", {0, 3}, {10, 1}, "Wall");
    SquareController* square = Square("Red", {0, 0});
    Step();
    square->StartMoving();
    const float d = std::sqrt(0.5f);
    square->body()->SetVelocity({8 * d, 8 * d});
    square->Update();
    // The inner faces lie at 2.5, so the centre of a unit square can reach 2. At 5.66 units a
    // second on each axis that takes about 0.35 s, and the remaining 0.25 s bring it back to about
    // 0.6, well under the limit of 1.5 below.
    Seconds(0.6);
    const Vec2 v = square->body()->velocity();
    EXPECT_NEAR(Degrees(v), 225, 1.5f);
    EXPECT_NEAR(v.Length(), 8, 0.1f);
    EXPECT_LT(square->transform().position().x, 1.5f);
    EXPECT_LT(square->transform().position().y, 1.5f);
}

TEST_F(SquareControllerTest, OnlyWallsObstaclesAndSquaresBounceAndNeverWhenNotMoving) {
    // The velocity must stay exactly (4, 4): even a bounce that kept the direction would show,
    // through the jitter or the clamped speed.
    for (const char* tag : {"Goal", "DeadZone", "Untagged"}) {
        SquareController* square = MovingAt({4, 4});
        square->OnCollisionEnter2D(Contact(*Block(tag, {3, 3}, {1, 1}, tag), {1, 0}));
        EXPECT_EQ(square->body()->velocity(), (Vec2{4, 4})) << tag;
    }
    // This square was never started, so even a wall, which does bounce a moving square, must leave
    // its velocity alone.
    SquareController* idle = Square("Idle", {0, 0});
    idle->body()->SetVelocity({4, 4});
    idle->OnCollisionEnter2D(Contact(*Block("Wall", {3, 3}, {1, 1}, "Wall"), {1, 0}));
    EXPECT_EQ(idle->body()->velocity(), (Vec2{4, 4}));
}

TEST_F(SquareControllerTest, SquareInAPhysicsBoxKeepsToDiagonalsAtItsSpeed) {
    Block("Left", {-6, 0}, {1, 10}, "Wall");
    Block("Right", {6, 0}, {1, 10}, "Wall");
    Block("Top", {0, 4}, {14, 1}, "Wall");
    Block("Bottom", {0, -4}, {14, 1}, "Obstacle");
    SquareController* square = Square("Red", {1.3f, -0.4f});
    Step();  // its start step, which stills a square standing outside a race
    square->StartMoving();
    int offDiagonal = 0;
    for (int i = 0; i < 500; ++i) {
        Step();
        const Vec2 v = square->body()->velocity();
        // Folds the four diagonals onto one value: 134.2 and 314.2 both give 44.2, which is 0.8
        // away from 45 and passes.
        const float toAxis = std::fmod(Degrees(v), 90.0f);
        // The angle may be off by the bounce's jitter of up to one degree, and the speed limit of
        // 0.9 leaves room for the upper clamp of 8.8.
        if (std::abs(toAxis - 45) > 1.5f || std::abs(v.Length() - 8) > 0.9f) ++offDiagonal;
    }
    EXPECT_EQ(offDiagonal, 0);
    // A unit square's centre can get no further than (5, 3) inside these walls, a distance of
    // 5.83, so 6 or more would mean that it had slipped through one.
    EXPECT_LT(square->transform().position().xy().Length(), 6);
}

TEST_F(SquareControllerTest, ImpactSoundsNeedGraceSpeedCooldownAndBothSwitches) {
    AudioManager& audioManager = MakeAudio();
    std::vector<engine::AudioClip> clips;
    for (int i = 0; i < 10; ++i)
        clips.emplace_back(i < 9 ? "note" + std::to_string(i) : "thud", 1,
                           std::vector<std::int16_t>(100, 1000));
    SquareController* square = Square("Red", {0, 0}, SquareColorType::Red, [&](auto& s) {
        // The addresses are taken only after the vector is complete, since adding a clip can move
        // the earlier ones and leave these pointers dangling.
        for (int i = 0; i < 9; ++i) s.noteClips9[i] = &clips[i];
        s.collisionSound = &clips[9];
    });
    // An untagged block causes no bounce, so the square stays as it is from hit to hit while the
    // contacts still reach the sound logic.
    GameObject* thing = Block("Thing", {9, 9}, {1, 1}, "Untagged");
    // The last argument is the impact velocity, the value that decides whether a hit is fast
    // enough to be heard.
    auto hit = [&](float speed) {
        square->OnCollisionEnter2D(Contact(*thing, {1, 0}, {speed, 0}));
    };

    square->Initialize();
    square->StartMoving();
    hit(5);  // within the grace period
    Seconds(0.3);
    hit(1.5f);  // too slow, and does not restart the cooldown
    hit(5);
    Step(2);
    hit(5);  // 0.04 s after the last sound
    // Of the four hits only the third sounds: the first falls into the grace period, the second is
    // too slow and the last comes during the cooldown.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"note0"}));

    // Hits 0.2 s apart are past the cooldown, so all nine sound: note1 to note8, then index 9
    // wraps to note0. With the first note that makes 10.
    for (int i = 0; i < 9; ++i) {
        Seconds(0.2);
        hit(5);
    }
    EXPECT_EQ(PlayedClips().size(), 10u);
    EXPECT_EQ(PlayedClips().back(), "note0");  // the tenth note wraps round

    // A switch off plays nothing, but the decision still restarts the cooldown.
    audioManager.SetCollisionSfxActive(false);
    Seconds(0.2);
    hit(5);
    audioManager.SetCollisionSfxActive(true);
    // The second hit comes 0.04 s after the muted one and stays silent with the switch on again,
    // which it would not if the muted hit had left the cooldown alone.
    Step(2);
    hit(5);
    EXPECT_EQ(PlayedClips().size(), 10u);

    // An empty melody slot gives the fallback and holds the melody on that slot.
    square->noteClips9[2] = nullptr;
    for (int i = 0; i < 2; ++i) {
        Seconds(0.2);
        hit(5);
    }
    const std::vector<std::string> played = PlayedClips();
    const std::vector<std::string> tail(played.end() - 2, played.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"thud", "thud"}));
}

TEST_F(SquareControllerTest, ContactsAreCountedInEveryStateAndNeverBelowZero) {
    SquareController* square = Square("Red", {0, 0});  // Idle
    GameObject* wall = Block("Wall", {5, 0}, {1, 1}, "Wall");
    GameObject* obstacle = Block("Obstacle", {-5, 0}, {1, 1}, "Obstacle");
    square->OnCollisionEnter2D(Contact(*wall, {1, 0}));
    square->OnCollisionEnter2D(Contact(*obstacle, {1, 0}));
    EXPECT_EQ(square->FixedWallOrObstacleContacts(), 2);
    // The count is a plain number, not a list of blocks: three exits of the same wall take it from
    // 2 to 1 to 0, and the third must not push it to -1.
    for (int i = 0; i < 3; ++i) square->OnCollisionExit2D(Contact(*wall, {1, 0}));
    EXPECT_EQ(square->FixedWallOrObstacleContacts(), 0);
}

TEST_F(SquareControllerTest, PusherCrushesAgainstAWallOrObstacleOnlyWhenItHasADirection) {
    struct Case {
        const char* pusherTag;
        Vec2 direction;
        const char* behind;  // the tag of the block behind the square, or none
        bool crushed;
    };
    // A crush takes a pusher with one of the two pusher tags, a direction other than zero and a
    // fixed block touching the square. Each false row removes one of these: no block behind, a
    // zero direction, or a tag that is not a pusher's.
    const Case cases[] = {
        {"DeadZone", {-1, 0}, "Wall", true},
        {"DeadZone", {-1, 0}, nullptr, false},
        {"MovingCrusherPlatform", {-1, 0}, "Wall", true},
        {"MovingCrusherPlatform", {-1, 0}, "Obstacle", true},
        {"MovingCrusherPlatform", {0, 0}, "Wall", false},  // a paused platform
        {"Untagged", {-1, 0}, "Wall", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pusherTag) + " against " + (c.behind ? c.behind : "nothing"));
        engine::Runtime local;
        local.AddModule(std::make_unique<engine::PhysicsWorld>());
        // The blocks leave exactly the gap from -0.5 to 0.5, so a unit square at the origin
        // touches both from the start, with the pusher facing left towards the block.
        if (c.behind) Block("Behind", {-1, 0}, {1, 6}, c.behind);
        GameObject* pusher = Block("Pusher", {1, 0}, {1, 6}, c.pusherTag);
        pusher->AddComponent<TestPusher>()->direction = c.direction;
        SquareController* square = Square("Red", {0, 0});
        square->StartMoving();
        // A crush may need a few steps for both contacts to be reported, so up to ten are allowed;
        // the loop ends as soon as the square leaves the Move state.
        for (int i = 0; i < 10 && square->CurrentState() == State::Move; ++i) local.Frame(kStep);
        EXPECT_EQ(square->CurrentState() == State::Dead, c.crushed);
        EXPECT_EQ(square->gameObject().activeSelf(), !c.crushed);
    }
}

TEST_F(SquareControllerTest, DeathByCrushShattersAndTheOtherCausesDoNot) {
    MakeAudio();
    engine::AudioClip crunch{"crunch", 1, std::vector<std::int16_t>(100, 1000)};
    const auto& effect = MakeTemplate("Puff", [](GameObject&) {});
    const auto& pieces = MakeTemplate("Pieces", [](GameObject& root) {
        for (float x : {-0.25f, 0.25f}) {
            GameObject* piece = GameObject::Create("Piece", &root.transform());
            piece->transform().SetLocalPosition({x, 0, 0});
            piece->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1});
            piece->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        }
    });
    // All effects are assigned for every cause, so whatever does not appear or sound was held back
    // by the cause and not by an empty field.
    auto tune = [&](SquareController& s) {
        s.crushSound = &crunch;
        s.knifeDeathEffectPrefab = &effect;
        s.genericDeathEffectPrefab = &effect;
        s.squarePiecesPrefab = &pieces;
    };
    struct Case {
        const char* cause;
        bool shattered;
        bool crunchPlayed;
    };
    // Being crushed gives pieces and the crunch, the knife gives pieces without the crunch, and
    // the other two causes give neither.
    for (Case c : {Case{"crushed_by_wall", true, true}, Case{"knife", true, false},
                   Case{"bullet", false, false}, Case{"deadzone", false, false}}) {
        SCOPED_TRACE(c.cause);
        sounds().Clear();
        SquareController* square = Square("Red", {0, 0}, SquareColorType::Red, tune);
        square->StartMoving();
        square->Die(c.cause);
        square->Die(c.cause);  // a second death does nothing
        EXPECT_EQ(CountLogged(LogType::Trace, std::string("Die() Cause: ") + c.cause), 1);
        EXPECT_FALSE(square->gameObject().activeSelf());
        EXPECT_EQ(square->body()->velocity(), Vec2{});
        // The search skips inactive objects, so the dead square's own body is not counted and only
        // the two pieces of the template remain.
        auto shards = engine::FindObjectsOfType<engine::Rigidbody2D>();
        EXPECT_EQ(shards.size(), c.shattered ? 2u : 0u);
        for (auto* shard : shards) EXPECT_GT(shard->velocity().Length(), 0);
        EXPECT_EQ(PlayedClips() == std::vector<std::string>{"crunch"}, c.crunchPlayed);
        // Outlasting the pieces also empties the world for the next case, whose count of bodies
        // would otherwise include them.
        Seconds(3.1);  // the pieces' lifetime
        EXPECT_TRUE(engine::FindObjectsOfType<engine::Rigidbody2D>().empty());
        logged.Clear();
    }
}

TEST_F(SquareControllerTest, TriggersActOnlyOnAMovingSquare) {
    GameObject* goal = Block("Goal", {3, 0}, {1, 1}, "Goal");
    GameObject* deadZone = Block("DeadZone", {-3, 0}, {1, 1}, "DeadZone");
    auto& goalCollider = *goal->GetComponent<engine::Collider2D>();
    auto& deadZoneCollider = *deadZone->GetComponent<engine::Collider2D>();

    SquareController* idle = Square("Idle", {0, 0});
    idle->OnTriggerEnter2D(deadZoneCollider);
    idle->OnTriggerEnter2D(goalCollider);
    EXPECT_EQ(idle->CurrentState(), State::Idle);

    SquareController* racer = StillRacer("Racer", {0, 2});
    racer->OnTriggerEnter2D(goalCollider);
    EXPECT_EQ(racer->CurrentState(), State::Finish);
    racer->OnTriggerEnter2D(deadZoneCollider);  // finished squares are out of reach
    EXPECT_EQ(racer->CurrentState(), State::Finish);
    EXPECT_TRUE(racer->gameObject().activeSelf());

    // Shows that this dead zone does kill a moving square, so the two earlier ones were spared by
    // their state and not by a collider without effect.
    SquareController* victim = StillRacer("Victim", {0, 4});
    victim->OnTriggerEnter2D(deadZoneCollider);
    EXPECT_EQ(victim->CurrentState(), State::Dead);
}

}  // namespace
}  // namespace race_test
