/*
 * Checks which contact and trigger events objects receive, in what order and with what data, while
 * bodies meet, part, or are changed and destroyed, even from inside a callback. Most tests drive a
 * mover into a wall, Step the world and compare the event strings that a ContactLog gathered, such
 * as "Enter:Wall". Where an object may be gone by the time of the check, the test keeps the log's
 * shared event list instead of the log. A Step can also finish a frame and remove objects marked
 * for destruction, so one test runs physics steps alone to look at the time before that.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using PhysicsContactTest = PhysicsTest;

// Copies the events from index from onwards, which must not exceed the size. The cast is there
// because iterator arithmetic takes a signed offset.
std::vector<std::string> After(const std::vector<std::string>& events, std::size_t from) {
    return {events.begin() + static_cast<std::ptrdiff_t>(from), events.end()};
}

// The normal is given as the mover must see it; the other party must report its opposite.
struct NormalCase {
    const char* name;
    Vec2 moverAt, velocity, otherAt;
    bool otherMoves;  // the other party is a dynamic body coming the opposite way
    Vec2 normalOnMover;
};

class ContactNormalTest : public PhysicsTest, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(ContactNormalTest, NormalPointsFromTheOtherPartyAndClosingSpeedIsPositiveForBoth) {
    const NormalCase& c = GetParam();
    auto* mover = Mover("Mover", c.moverAt, c.velocity);
    auto* other =
        c.otherMoves ? Mover("Other", c.otherAt, c.velocity * -1.0f) : Wall("Other", c.otherAt);
    // The speed at which the two approach: 5 against a wall, but 4 + 4 = 8 when both bodies move
    // head on.
    const float closing = c.velocity.Length() * (c.otherMoves ? 2.0f : 1.0f);
    Step(20);
    ASSERT_EQ(LogOf(mover).Count("Enter:Other"), 1);
    ASSERT_EQ(LogOf(other).Count("Enter:Mover"), 1);
    // Normal and relative velocity must flip together between the parties. Moving at +5 into a
    // wall on the right, the mover sees normal (-1, 0) and the other's velocity less its own, -5
    // in x, whose product is 5. The wall sees (1, 0) and +5, again 5.
    for (auto [log, expected] : {std::pair{&LogOf(mover), c.normalOnMover},
                                 std::pair{&LogOf(other), c.normalOnMover * -1.0f}}) {
        const Collision2D& hit = log->lastEnter;
        ASSERT_GE(hit.pointCount, 1);
        const Vec2 n = hit.contacts()[0].normal;
        EXPECT_NEAR(n.x, expected.x, 1e-4);
        EXPECT_NEAR(n.y, expected.y, 1e-4);
        // Sampled before the solver stopped the bodies.
        EXPECT_NEAR(Vec2::Dot(hit.relativeVelocity, n), closing, 1e-3);
    }
    // The first point lies on the faces that meet, halfway between the two centres here.
    const Vec2 p = LogOf(mover).lastEnter.contacts()[0].point;
    // The midpoint lies on the meeting faces because both boxes have the same size.
    const Vec2 meeting =
        (mover->transform().position().xy() + other->transform().position().xy()) * 0.5f;
    // Measures along the normal alone, since the first point may lie anywhere along the shared
    // face, for instance at a corner.
    EXPECT_NEAR(Vec2::Dot(p - meeting, c.normalOnMover), 0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ContactNormalTest,
    ::testing::Values(NormalCase{"IntoAWallOnTheRight", {0, 0}, {5, 0}, {3, 0}, false, {-1, 0}},
                      NormalCase{"IntoAWallOnTheLeft", {0, 0}, {-5, 0}, {-3, 0}, false, {1, 0}},
                      NormalCase{"OntoAFloor", {0, 3}, {0, -5}, {0, 0}, false, {0, 1}},
                      NormalCase{"IntoACeiling", {0, -3}, {0, 5}, {0, 0}, false, {0, -1}},
                      NormalCase{"HeadOnWithABody", {0, 0}, {4, 0}, {4, 0}, true, {-1, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// Looks at the events of one step at a time, so that a Stay in the begin step or a doubled Stay
// later shows in the step where it happens. Steps before the begin may be silent, but from then on
// each must bring exactly one Stay.
TEST_F(PhysicsContactTest, ContactBeginsOnceStaysFromTheNextStepAndEndsOnSeparation) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* wall = Wall("Wall", {3, 0});
    auto& log = LogOf(mover);
    int beginStep = -1;
    for (int step = 0; step < 60; ++step) {
        const std::size_t before = log.events().size();
        Step();
        const auto now = After(log.events(), before);
        if (beginStep < 0 && !now.empty()) {
            beginStep = step;
            EXPECT_EQ(now, std::vector<std::string>{"Enter:Wall"});  // no stay in the begin step
        } else if (beginStep >= 0) {
            EXPECT_EQ(now, std::vector<std::string>{"Stay:Wall"}) << "step " << step;
        }
    }
    ASSERT_GE(beginStep, 0);
    EXPECT_EQ(LogOf(wall).Count("Enter:Mover"), 1);
    // Both parties must hear the same number of stays, not just some.
    EXPECT_EQ(LogOf(wall).Count("Stay:Mover"), LogOf(mover).Count("Stay:Wall"));

    mover->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    Step(3);
    EXPECT_EQ(log.Count("Exit:Wall"), 1);
    EXPECT_EQ(LogOf(wall).Count("Exit:Mover"), 1);
    // Once apart, five more steps must add nothing to the log.
    const std::size_t settled = log.events().size();
    Step(5);
    EXPECT_EQ(log.events().size(), settled);
}

// One way to end a contact that is already established; end runs between steps, outside any
// callback.
struct EndCase {
    const char* name;
    std::function<void(GameObject* wall, GameObject* mover)> end;
    bool wallHearsTheEnd;  // the wall's own components are still there to be told
};

class ContactEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, TheOtherPartyHearsOneEndAndNothingAfter) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* wall = Wall("Wall", {3, 0});
    // Shares ownership of the event list, because some of these ends destroy the wall and its log
    // along with it. The mover outlives every case, so a plain reference to its log will do.
    const auto wallHeard = LogOf(wall).heard;
    auto& log = LogOf(mover);
    Step(30);
    ASSERT_EQ(log.Count("Enter:Wall"), 1);
    ASSERT_GT(log.Count("Stay:Wall"), 0);

    GetParam().end(wall, mover);
    // Gives ends that do not act at once, such as Destroy or a teleport, time to come through.
    Step(3);
    EXPECT_EQ(log.Count("Exit:Wall"), 1);
    // The end must also be the last event, so no Stay may trail in behind it.
    EXPECT_EQ(log.events().back(), "Exit:Wall");
    EXPECT_EQ(std::count(wallHeard->begin(), wallHeard->end(), "Exit:Mover"),
              GetParam().wallHearsTheEnd ? 1 : 0);
    const std::size_t settled = log.events().size();
    Step(3);
    EXPECT_EQ(log.events().size(), settled);
}

// The mover hears one Exit however the contact ends. The wall hears one where its log is still
// there and active, which includes losing just its collider; a deactivated or destroyed wall hears
// none.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContactEndTest,
    ::testing::Values(
        EndCase{
            "ColliderDisabled",
            [](GameObject* w, GameObject*) { w->GetComponent<BoxCollider2D>()->SetEnabled(false); },
            true},
        EndCase{"ColliderDestroyed",
                [](GameObject* w, GameObject*) { Destroy(w->GetComponent<BoxCollider2D>()); },
                true},
        EndCase{"ObjectDeactivated", [](GameObject* w, GameObject*) { w->SetActive(false); },
                false},
        EndCase{"ObjectDestroyedAtFrameEnd", [](GameObject* w, GameObject*) { Destroy(w); }, false},
        EndCase{"ObjectDestroyedAtOnce", [](GameObject* w, GameObject*) { DestroyImmediate(w); },
                false},
        EndCase{"TeleportedAway",
                [](GameObject* w, GameObject*) {
                    w->transform().SetPosition({40, 40, 0});
                },
                true},
        EndCase{
            "MoverBodyDisabled",
            [](GameObject*, GameObject* m) { m->GetComponent<Rigidbody2D>()->SetEnabled(false); },
            true}),
    [](const auto& test) { return std::string(test.param.name); });

struct TriggerCase {
    const char* name;
    bool moverIsTrigger, wallIsTrigger, movedByTransform;
};

class TriggerTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// Both ways of moving end at x = 5, fifty steps of 0.1, so a push from the wall would show as a
// different final position. The path runs right through the wall at x = 2 and out again, which
// yields the full set of events.
TEST_P(TriggerTest, BothPartiesHearEnterStayAndExitAndNothingIsPushed) {
    const TriggerCase& c = GetParam();
    // A bullet-like mover: a dynamic body without gravity, moved by velocity or by position.
    auto* mover = Mover("Mover", {0, 0}, c.movedByTransform ? Vec2{} : Vec2{5, 0}, {0.3f, 0.3f});
    mover->GetComponent<BoxCollider2D>()->SetTrigger(c.moverIsTrigger);
    auto* wall = Wall("Wall", {2, 0});
    wall->GetComponent<BoxCollider2D>()->SetTrigger(c.wallIsTrigger);
    for (int i = 0; i < 50; ++i) {
        // Hops of 0.1 are shorter than the mover's 0.3 width, so it cannot jump over the wall and
        // overlaps it for several steps, as the Stay check needs.
        if (c.movedByTransform)
            mover->transform().SetPosition({0.1f * static_cast<float>(i + 1), 0, 0});
        Step();
    }
    EXPECT_NEAR(mover->transform().position().x, 5, 1e-3);
    for (auto [log, other] : {std::pair{&LogOf(mover), "Wall"}, std::pair{&LogOf(wall), "Mover"}}) {
        const std::string o = other;
        EXPECT_EQ(log->Count("TriggerEnter:" + o), 1);
        EXPECT_GT(log->Count("TriggerStay:" + o), 0);
        EXPECT_EQ(log->Count("TriggerExit:" + o), 1);
        // A pair with a trigger on either side must not be reported as a collision as well.
        EXPECT_EQ(log->Count("Enter:" + o), 0);
        EXPECT_EQ(log->events().front(), "TriggerEnter:" + o);
        EXPECT_EQ(log->events().back(), "TriggerExit:" + o);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerTest,
    ::testing::Values(TriggerCase{"DynamicBodyThroughStaticTrigger", false, true, false},
                      TriggerCase{"PositionMovedSensorThroughStaticBox", true, false, true},
                      TriggerCase{"TriggerThroughTrigger", true, true, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Destroy marks an object and leaves it alive until the frame ends, and until then it must go on
// receiving. This covers an object marked during the dispatch by its partner and one marked before
// the step that hits it.
TEST_F(PhysicsContactTest, ObjectsMarkedForDestructionStillReceiveInTheSameDispatch) {
    std::vector<std::string> heard;
    // Each party destroys the other from its own callback: the second is told all the same.
    auto destroyOther = [&](ContactLog& self, const Collision2D& c) {
        // The suffix records whether the receiver was already marked when its callback ran.
        heard.push_back(self.gameObject().name() + (self.IsMarkedForDestroy() ? "(marked)" : ""));
        Destroy(c.gameObject);
    };
    auto* left = Mover("Left", {0, 0}, {4, 0});
    auto* right = Mover("Right", {1.1f, 0}, {-4, 0});
    LogOf(left).onEnter = destroyOther;
    LogOf(right).onEnter = destroyOther;
    // A wall marked before the step in which it is hit is told too.
    auto* mover = Mover("Mover", {10, 0}, {5, 0});
    auto* wall = Wall("Wall", {11.5f, 0});
    LogOf(wall).onEnter = [&](ContactLog& self, const Collision2D&) {
        heard.push_back(self.gameObject().name() + (self.IsMarkedForDestroy() ? "(marked)" : ""));
    };
    // A Ref turns false once its object is gone, so these tell marked objects from removed ones.
    Ref<GameObject> gone[] = {left, right, wall};
    Step();  // starts everyone; nothing touches yet
    ASSERT_TRUE(heard.empty());
    Destroy(wall);
    // Physics steps alone, so that the frame's end does not take the marked objects yet.
    for (int i = 0; i < 20 && heard.size() < 3; ++i) world.PhysicsStep(Clock::kFixedStep);
    // Physics steps alone have run since the marking, so all three must still exist; the full Step
    // that follows ends the frame and takes them.
    for (auto& ref : gone) EXPECT_TRUE(ref);
    Step();
    // Left and right may be told in either order, and the wall belongs to a separate contact.
    // Sorting by name puts them at fixed places: Left, Right, Wall.
    std::sort(heard.begin(), heard.end());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "Wall(marked)");
    // Whoever is told second was marked by the first, but which one that is stays open, so either
    // will do.
    EXPECT_TRUE(heard[0] == "Left(marked)" || heard[1] == "Right(marked)");
    EXPECT_EQ(LogOf(mover).Count("Enter:Wall"), 1);
    for (auto& ref : gone) EXPECT_FALSE(ref);
}

// One change made from inside the mover's begin callback, with the events the mover should hear
// over the whole run and whether the wall still exists at the end.
struct CallbackCase {
    const char* name;
    // Run from the mover's begin callback.
    std::function<void(GameObject* mover, GameObject* wall)> act;
    std::vector<std::string> moverHeard;  // stays left out
    bool wallRemains;
};

class CallbackChangeTest : public PhysicsTest,
                           public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackChangeTest, ABeginCallbackMayChangeTheWorldAndItsEndsFollowSafely) {
    const CallbackCase& c = GetParam();
    auto* wall = Wall("Wall", {3, 0});
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    // The lists are shared out here because act may destroy either object together with its log.
    const auto moverHeard = LogOf(mover).heard;
    const auto wallHeard = LogOf(wall).heard;
    Ref<GameObject> wallRef(wall);
    bool acted = false;
    LogOf(mover).onEnter = [&](ContactLog&, const Collision2D& hit) {
        // Acts on the first begin and ignores later ones, so a change that led to a new contact
        // would not repeat itself.
        if (acted) return;
        acted = true;
        c.act(mover, hit.gameObject);
        // The world is usable from inside the callback.
        Physics2D::RaycastAll({-5, 0}, {1, 0}, 20);
    };
    Step(40);
    ASSERT_TRUE(acted);
    std::vector<std::string> heard;
    // How many stays arrive depends on the timing, so they are dropped and just the begins and
    // ends are compared.
    std::copy_if(moverHeard->begin(), moverHeard->end(), std::back_inserter(heard),
                 [](const std::string& e) { return !e.starts_with("Stay:"); });
    EXPECT_EQ(heard, c.moverHeard);
    EXPECT_EQ(static_cast<bool>(wallRef), c.wallRemains);
    // The wall hears at most one begin and never an end without it.
    const auto count = [&](const char* e) {
        return std::count(wallHeard->begin(), wallHeard->end(), e);
    };
    // This holds even where act destroys the wall at once, so the wall must have been told of the
    // begin before the mover was.
    EXPECT_EQ(count("Enter:Mover"), 1);
    EXPECT_LE(count("Exit:Mover"), count("Enter:Mover"));
}

// For cases where the mover hears no end: the wall is destroyed on the spot inside the callback,
// the mover itself is inactive or gone, or the contact simply goes on.
const std::vector<std::string> kHeardOnlyTheBegin{"Enter:Wall"};
// For cases where the contact ends while the mover can still listen. Destroying the wall at the
// frame's end belongs here, unlike destroying it at once.
const std::vector<std::string> kBeginThenEnd{"Enter:Wall", "Exit:Wall"};

INSTANTIATE_TEST_SUITE_P(
    Changes, CallbackChangeTest,
    ::testing::Values(
        CallbackCase{"DestroyTheOtherAtOnce",
                     [](GameObject*, GameObject* w) { DestroyImmediate(w); }, kHeardOnlyTheBegin,
                     false},
        CallbackCase{"DestroyTheOtherAtFrameEnd", [](GameObject*, GameObject* w) { Destroy(w); },
                     kBeginThenEnd, false},
        CallbackCase{
            "DisableTheOthersCollider",
            [](GameObject*, GameObject* w) { w->GetComponent<BoxCollider2D>()->SetEnabled(false); },
            kBeginThenEnd, true},
        CallbackCase{"DeactivateItself", [](GameObject* m, GameObject*) { m->SetActive(false); },
                     kHeardOnlyTheBegin, true},
        CallbackCase{"DestroyItselfAtOnce", [](GameObject* m, GameObject*) { DestroyImmediate(m); },
                     kHeardOnlyTheBegin, true},
        CallbackCase{"BecomeStatic",
                     [](GameObject* m, GameObject*) {
                         m->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
                     },
                     // Static against static makes no contact.
                     kBeginThenEnd, true},
        CallbackCase{"TeleportItselfAway",
                     [](GameObject* m, GameObject*) {
                         // Far above the wall, so the contact ends although neither object is
                         // disabled or destroyed.
                         m->transform().SetPosition({0, 30, 0});
                     },
                     kBeginThenEnd, true},
        CallbackCase{
            "SpawnABodyInTheWall",
            [](GameObject*, GameObject* w) {
                // Placed ten units above the wall, clear of both parties, so the mover's events
                // stay as they were. What counts is that an object, a box and a body can be
                // created in the middle of a dispatch.
                auto* spawned = GameObject::Create("Spawned");
                spawned->transform().SetPosition(w->transform().position() + Vec3{0, 10, 0});
                spawned->AddComponent<BoxCollider2D>();
                spawned->AddComponent<Rigidbody2D>()->SetVelocity({0, 1});
            },
            kHeardOnlyTheBegin, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs an action in its start step, as a map loader builds its map there.
class BuildOnStart : public Component {
    ENGINE_COMPONENT(BuildOnStart)
public:
    std::function<void()> build;
    // Calls build without a check, so it must be set before the first frame starts the component;
    // an empty std::function would throw.
    void Start() override { build(); }
};

// Builds its own runtime in each round instead of using the fixture, so that the loader starts
// after 0 to 5 frames of 1/60 s. The begin must arrive exactly once whatever that lead is.
TEST(PhysicsStartTest, ABodyBuiltInAStartStepHearsTheTriggerItStandsInWhateverFramesCameBefore) {
    for (int before = 0; before < 6; ++before) {
        Runtime rt;
        rt.AddModule(std::make_unique<PhysicsWorld>());
        for (int i = 0; i < before; ++i) rt.Frame(1.0 / 60.0);
        // Filled from inside build, which captures it by reference; it stays null until the loader
        // has started, and the check after the frames relies on that.
        std::shared_ptr<ContactLog::Events> heard;
        GameObject::Create("Loader")->AddComponent<BuildOnStart>()->build = [&heard] {
            // Neither the pad nor the square is moved, so they overlap from the moment they exist.
            // The begin must come from standing there, not from motion.
            GameObject::Create("Pad")->AddComponent<BoxCollider2D>()->SetTrigger(true);
            auto* square = GameObject::Create("Square");
            square->AddComponent<BoxCollider2D>();
            square->AddComponent<Rigidbody2D>()->SetGravityScale(0);
            heard = square->AddComponent<ContactLog>()->heard;
        };
        for (int i = 0; i < 6; ++i) rt.Frame(1.0 / 60.0);
        ASSERT_TRUE(heard);
        EXPECT_EQ(std::count(heard->begin(), heard->end(), "TriggerEnter:Pad"), 1)
            << before << " frames before";
    }
}

TEST_F(PhysicsContactTest, AReceiverDeactivatedEarlierInTheDispatchIsSkipped) {
    // The carrier's box is Box2D's first fixture against the victim's circle, so the carrier is
    // told first and deactivates the victim before its turn.
    auto* carrier = Mover("Carrier", {0, 0}, {5, 0});
    auto* victim = Object("Victim", {2, 0});
    victim->AddComponent<CircleCollider2D>();
    AddBody(victim);
    victim->AddComponent<ContactLog>();
    // Takes the victim out between its partner's callback and its own.
    LogOf(carrier).onEnter = [](ContactLog&, const Collision2D& hit) {
        hit.gameObject->SetActive(false);
    };
    Step(20);
    // The carrier still gets the end that the deactivation caused, while the victim hears neither
    // the begin nor the end. Its log can still be read because the object is inactive, not
    // destroyed.
    EXPECT_EQ(LogOf(carrier).events(), (std::vector<std::string>{"Enter:Victim", "Exit:Victim"}));
    EXPECT_TRUE(LogOf(victim).events().empty());
}

// Overrides only the end handlers.
class EndListener : public Component {
    ENGINE_COMPONENT(EndListener)
public:
    int collisionEnds = 0, triggerEnds = 0;
    void OnCollisionExit2D(const Collision2D&) override { ++collisionEnds; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerEnds; }
};

// The mover first runs into the wall, whose deactivation ends the collision. It then turns back
// from about x = 1 and covers some 6 units in sixty steps, past the trigger at -3, which it leaves
// near x = -4. That gives one end of each kind.
TEST_F(PhysicsContactTest, AComponentWithOnlyEndHandlersHearsTheEnds) {
    auto* mover = Mover("Mover", {0, 0}, {5, 0});
    auto* listener = mover->AddComponent<EndListener>();
    auto* wall = Wall("Wall", {2, 0});
    auto* trigger = Wall("Trigger", {-3, 0});
    trigger->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Step(10);
    wall->SetActive(false);
    mover->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    Step(60);
    EXPECT_EQ(listener->collisionEnds, 1);
    EXPECT_EQ(listener->triggerEnds, 1);
}

// Ends that no class anywhere takes are dropped unseen: the tally of who takes what must stay
// true as the others who took them go, each its own way.
TEST_F(PhysicsContactTest, EndsStillArriveAfterTheOtherEndListenersWentAway) {
    // Made with Object instead of Mover so that it carries no ContactLog, whose own handlers would
    // keep the ends wanted and hide a wrong tally. The wall is made without one for the same
    // reason.
    auto* mover = Object("Mover", {0, 0});
    AddBox(mover);
    AddBody(mover)->SetVelocity({5, 0});
    auto* listener = mover->AddComponent<EndListener>();
    AddBox(Object("Wall", {2, 0}));
    std::vector<GameObject*> others;
    for (const char* name : {"A", "B", "C"}) {
        // These have no collider and touch nothing; they are here just to be counted as takers of
        // ends.
        others.push_back(Object(name, {0, 10}));
        others.back()->AddComponent<EndListener>();
    }
    Step();
    // Three ways to go: the component alone, its object at the frame's end, and its object at
    // once. Were any of them taken off the tally too often, the mover's listener could be treated
    // as absent and its end dropped.
    Destroy(others[0]->GetComponent<EndListener>());
    Destroy(others[1]);
    DestroyImmediate(others[2]);
    Step(10);
    // Backs away from the wall to produce the one end that the remaining listener must hear.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({-5, 0});
    Step(30);
    EXPECT_EQ(listener->collisionEnds, 1);
}

// The body sits on the root and the box on its child, so the two parts of the collider's identity
// lie on different objects. Both hear the begin, though the root has no collider of its own.
TEST_F(PhysicsContactTest, ACompoundColliderTellsItsOwnObjectAndTheBodysObject) {
    auto* root = Object("Root", {0, 0});
    AddBody(root)->SetVelocity({5, 0});
    root->AddComponent<ContactLog>();
    auto* arm = GameObject::Create("Arm", &root->transform());
    arm->transform().SetLocalPosition({1, 0, 0});
    AddBox(arm);
    arm->AddComponent<ContactLog>();
    auto* wall = Wall("Wall", {4, 0});
    Step(20);
    EXPECT_EQ(LogOf(arm).Count("Enter:Wall"), 1);
    EXPECT_EQ(LogOf(root).Count("Enter:Wall"), 1);
    // The root's report must name the child's box, which tells the root which part was hit.
    EXPECT_EQ(LogOf(root).lastEnter.ownCollider, arm->GetComponent<BoxCollider2D>());
    // From the wall's side the event carries the name of the collider's object, Arm, while the
    // rigidbody in the same report leads to the root.
    EXPECT_EQ(LogOf(wall).Count("Enter:Arm"), 1);
    EXPECT_EQ(LogOf(wall).lastEnter.rigidbody, root->GetComponent<Rigidbody2D>());
}

}  // namespace
}  // namespace physics_test
