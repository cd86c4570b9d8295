/*
 * Runs the engine one frame at a time and checks when components get their lifecycle calls, how
 * scenes load and tear down, when a destroyed object goes, and how transforms turn local values
 * into world values. Most tests put a Recorder on their objects; its overrides append strings to
 * the shared g_events, and the test compares that list or counts entries in it. Objects are made
 * without naming a runtime, so a Runtime has to be alive first: the fixture owns one, and the
 * plain tests declare their own before they create anything.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// One list for all objects, so it shows the order between components as well as the steps of each.
// Tests outside the LifecycleTest fixture get no clearing from SetUp and must do it themselves.
std::vector<std::string> g_events;

// Records each lifecycle step as "name:step".
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    // Takes the place of the object's name in the events. The template test needs it, because the
    // copied root is called "Red" after its template while the test looks for "root".
    std::string label;
    // Hooks run after their step is noted, so a hook that disables or destroys its object still
    // leaves that step in g_events. onAwake has an effect only if it is set before Awake runs, and
    // for an active object made outside a scene build AddComponent runs Awake before it returns.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;

    void Awake() override {
        Note("Awake");
        // Calling an empty std::function throws std::bad_function_call, so a hook that was not set
        // has to be skipped.
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) {
        // The name is read when the step happens: with an empty label, object "A" gives "A:Start";
        // with the label "root" it gives "root:Start".
        g_events.push_back((label.empty() ? gameObject().name() : label) + ":" + step);
    }
};

// GoogleTest builds a new fixture for each test, so rt starts afresh each time, while the global
// g_events would carry entries over from the test before if SetUp did not clear it.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    static constexpr double kFrame = 1.0 / 60.0;
    Runtime rt;

    int Count(const std::string& event) const {
        // Whole strings are compared, so asking for "F:Update" does not count "F:FixedUpdate", and
        // an event that did not happen gives 0.
        return static_cast<int>(std::count(g_events.begin(), g_events.end(), event));
    }
};

TEST_F(LifecycleTest, SceneLoadRunsCreationInHierarchyOrderThenStartsBeforeTheFirstUpdate) {
    rt.scenes().Register("Test", [] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>();
        auto* child = GameObject::Create("A1", &a->transform());
        child->AddComponent<Recorder>();
        GameObject::Create("B")->AddComponent<Recorder>();
    });
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Test"));
    // Awake and OnEnable come as a pair for one object before the next begins: the parent, then
    // its child, then the next root. Start is not in the list yet, because it waits for a frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A1:Awake",
                                                  "A1:OnEnable", "B:Awake", "B:OnEnable"}));
    g_events.clear();
    rt.Frame(kFrame);
    // Only the first six entries are compared, since the same frame goes on to LateUpdate. They
    // show that the three starts are over before the first update, not mixed with the updates
    // object by object.
    EXPECT_EQ(std::vector<std::string>(g_events.begin(), g_events.begin() + 6),
              (std::vector<std::string>{"A:Start", "A1:Start", "B:Start", "A:Update", "A1:Update",
                                        "B:Update"}));
    EXPECT_EQ(Count("A:LateUpdate"), 1);
}

TEST_F(LifecycleTest, ObjectMadeAtRunTimeIsCreatedInsideTheCallAndStartedBeforeItsFirstUpdate) {
    auto* go = GameObject::Create("Late");
    auto* r = go->AddComponent<Recorder>();
    // Both creation steps have happened by the time AddComponent returns. They fill entries 0 and
    // 1, which is why the frame's first step is read from entry 2 below.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Late:Awake", "Late:OnEnable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());
    rt.Frame(kFrame);
    EXPECT_EQ(g_events[2], "Late:Start");
    EXPECT_EQ(g_events[3], "Late:Update");
}

// The frame's walks keep what they gathered while nothing changes: every change to the hierarchy
// between two frames must show in the next frame's order of updates.
TEST_F(LifecycleTest, UpdatesFollowEachChangeOfTheHierarchyInTheNextFrame) {
    std::map<std::string, GameObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        objects[name] = GameObject::Create(name);
        objects[name]->AddComponent<Recorder>();
    }
    auto recorder = [&](const char* name) { return objects[name]->GetComponent<Recorder>(); };
    auto updates = [&] {
        g_events.clear();
        rt.Frame(kFrame);
        std::string order;
        // The colon in the suffix keeps "A:FixedUpdate" out, which ends in "Update" too.
        // "A:Update" followed by "B:Update" gives "AB".
        for (const std::string& e : g_events)
            if (e.ends_with(":Update")) order += e.substr(0, e.find(':'));
        return order;
    };
    // The rows build on one another, so none can be moved or dropped alone. Switching B off hides
    // its child A too, leaving "C". With B first and C enabled again the order is "BAC";
    // DontDestroyOnLoad then puts B and its subtree behind the scene's own objects, giving "CBA".
    // D shows up only once it has a recorder. Destroy on A's recorder already keeps it out of the
    // updates of the very next frame.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* order;
    } steps[] = {
        {"as made", [] {}, "ABC"},
        {"C first", [&] { objects["C"]->transform().SetAsFirstSibling(); }, "CAB"},
        {"A under B", [&] { objects["A"]->transform().SetParent(&objects["B"]->transform()); },
         "CBA"},
        {"B off", [&] { objects["B"]->SetActive(false); }, "C"},
        {"B on", [&] { objects["B"]->SetActive(true); }, "CBA"},
        {"C disabled", [&] { recorder("C")->SetEnabled(false); }, "BA"},
        {"B first", [&] { objects["B"]->transform().SetAsFirstSibling(); }, "BA"},
        {"C enabled", [&] { recorder("C")->SetEnabled(true); }, "BAC"},
        {"B kept over loads", [&] { DontDestroyOnLoad(objects["B"]); }, "CBA"},
        {"D made", [&] { objects["D"] = GameObject::Create("D"); }, "CBA"},
        {"D takes a recorder", [&] { objects["D"]->AddComponent<Recorder>(); }, "CDBA"},
        {"A's recorder destroyed", [&] { Destroy(recorder("A")); }, "CDB"},
        {"B destroyed", [&] { DestroyImmediate(objects["B"]); }, "CD"},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(updates(), step.order) << step.change;
    }
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    GameObject::Create("F")->AddComponent<Recorder>();
    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);  // one second at 0.02 s a step
    EXPECT_EQ(Count("F:FixedUpdate"), 50);
    // At scale 0 the next 60 frames add no game time, so the fixed steps stay at 50, while Update
    // still runs once a frame and reaches 120.
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) rt.Frame(kFrame);
    EXPECT_EQ(Count("F:FixedUpdate"), 50);
    EXPECT_EQ(Count("F:Update"), 120);
    // Half a second of frames at double speed is one second of game time, which adds another 50
    // steps and makes 100.
    Time::SetTimeScale(2);
    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    EXPECT_EQ(Count("F:FixedUpdate"), 100);
}

// A long frame holds many fixed steps; asked to stop after one, the frame ends there.
TEST_F(LifecycleTest, AFrameAskedToStopEndsAfterTheCurrentFixedStep) {
    GameObject::Create("F")->AddComponent<Recorder>();
    // The uninterrupted frame tells how many steps a frame of this length holds; with 3 or fewer,
    // stopping at 3 would cut nothing. It also gets Start out of the way, which would otherwise
    // stand in the list compared below.
    ASSERT_TRUE(rt.Frame(Clock::kMaxFrameDelta, [] { return false; }));
    const int whole = Count("F:FixedUpdate");
    ASSERT_GT(whole, 3);
    g_events.clear();
    // The condition turns true once the third step is noted. Three entries and nothing else mean
    // that Update and LateUpdate were left out as well, and Frame reports the early end by
    // returning false.
    EXPECT_FALSE(rt.Frame(Clock::kMaxFrameDelta, [this] { return Count("F:FixedUpdate") == 3; }));
    EXPECT_EQ(g_events, std::vector<std::string>(3, "F:FixedUpdate"));
}

TEST(FixedStepPhase, ARestartGivesTheSameStepsAfterItWhateverTheFramesBefore) {
    // Which of the next frames hold a fixed step, after 0 to 5 frames before the restart.
    std::vector<std::vector<int>> patterns;
    // Six frames of 1/60 s last 0.1 s, which is five fixed steps of 0.02 s, so the time left over
    // repeats after six frames. Starting after 0 to 5 frames thus covers each remainder that can
    // occur at this rate.
    for (int before = 0; before < 6; ++before) {
        Runtime rt;
        GameObject::Create("F")->AddComponent<Recorder>();
        for (int i = 0; i < before; ++i) rt.Frame(1.0 / 60.0);
        Time::RestartFixedStepPhase();
        const double restartedAt = Time::time();
        g_events.clear();
        std::vector<int> steps;
        for (int i = 0; i < 12; ++i) {
            // The length before the frame marks where its own entries begin, so steps of earlier
            // frames are not counted again. A frame of 1/60 s is shorter than a step and adds 0 or
            // 1.
            const auto seen = g_events.size();
            rt.Frame(1.0 / 60.0);
            steps.push_back(
                static_cast<int>(std::count(g_events.begin() + static_cast<long>(seen),
                                            g_events.end(), std::string("F:FixedUpdate"))));
        }
        patterns.push_back(steps);
        // The restart changes which frames hold a step, not the pace of game time: twelve frames
        // of 1/60 s still add 0.2 s.
        EXPECT_NEAR(Time::time() - restartedAt, 0.2, 1e-9);
    }
    for (const auto& steps : patterns) EXPECT_EQ(steps, patterns.front());
    // Ten steps of 0.02 s fit into the 0.2 s. The sum guards against patterns that agree only
    // because no step ran.
    EXPECT_EQ(std::accumulate(patterns.front().begin(), patterns.front().end(), 0), 10);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesWithoutNewCreation) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    auto* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>();
    g_events.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"P:OnDisable", "C:OnDisable"}));
    // Switching the parent off leaves the child's own flag alone. That flag is what lets the child
    // come back together with the parent below.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The plain search passes over inactive objects; with true it finds both recorders.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    g_events.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"P:OnEnable", "C:OnEnable"}));
}

TEST_F(LifecycleTest, ObjectStartingInactiveIsCreatedAtItsFirstActivation) {
    rt.scenes().Register("Test", [] {
        auto* panel = GameObject::Create("Panel");
        panel->AddComponent<Recorder>();
        // The builder is still running, so the recorder has not had its Awake yet. Switching the
        // object off here puts its creation steps off until it is activated.
        panel->SetActive(false);
    });
    rt.scenes().LoadSceneNow("Test");
    EXPECT_TRUE(g_events.empty());
    rt.Frame(kFrame);
    // Only a search that includes inactive objects can reach the panel. SetActive(true) then runs
    // both creation steps inside the call, with no frame needed.
    FindObjectsOfType<Recorder>(true).front()->gameObject().SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Panel:Awake", "Panel:OnEnable"}));
}

TEST_F(LifecycleTest, ComponentDisabledInItsCreationStepGetsNoEnableOrStart) {
    auto* lazy = GameObject::Create("Lazy");
    {
        // Holds the creation steps back so that onAwake can be set before Awake runs; otherwise
        // AddComponent would call Awake first and miss the hook. The inner block ends the
        // suspension before Refresh is called on the object.
        Lifecycle::Suspension building(rt.lifecycle());
        lazy->AddComponent<Recorder>()->onAwake = [](Recorder& self) { self.SetEnabled(false); };
    }
    rt.lifecycle().Refresh(*lazy);
    rt.Frame(kFrame);
    EXPECT_EQ(Count("Lazy:Awake"), 1);
    // Awake itself disabled the component, so OnEnable is skipped, and while it stays disabled it
    // gets neither Start nor Update.
    EXPECT_EQ(Count("Lazy:OnEnable"), 0);
    EXPECT_EQ(Count("Lazy:Start"), 0);
    EXPECT_EQ(Count("Lazy:Update"), 0);
}

TEST_F(LifecycleTest, DeferredDestroyKeepsTheObjectFindableUntilTheEndOfTheFrame) {
    auto* victim = GameObject::Create("Victim");
    victim->AddComponent<Recorder>();
    Ref<GameObject> ref(victim);
    auto* killer = GameObject::Create("Killer");
    killer->AddComponent<Recorder>()->onUpdate = [&](Recorder&) {
        if (ref) {
            // Destroy only marks the object here: inside the hook the Ref still holds and both
            // recorders are still found. After the frame the Ref is false, which a raw pointer
            // could not show.
            Destroy(ref.Get());
            EXPECT_TRUE(ref);
            EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
        }
    };
    rt.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("Victim:OnDestroy"), 1);
    EXPECT_EQ(Count("Victim:LateUpdate"), 0);  // marked objects get no more steps
}

TEST_F(LifecycleTest, DestroyImmediateRemovesAtOnceAndDelayedDestroyWaitsForScaledTime) {
    auto* parent = GameObject::Create("P");
    for (int i = 0; i < 3; ++i) GameObject::Create(fmt::format("C{}", i), &parent->transform());
    // Destroying a child takes it out of the parent's list at once, so the walk goes from the last
    // index down and no index still to come shifts. With 3 children it visits 2, 1, 0; the test
    // comes before the decrement, so an empty list is left at once and the unsigned index is not
    // used below 0.
    for (std::size_t i = parent->transform().childCount(); i-- > 0;)
        DestroyImmediate(&parent->transform().GetChild(i)->gameObject());
    EXPECT_EQ(parent->transform().childCount(), 0u);

    auto* piece = GameObject::Create("Piece");
    Ref<GameObject> ref(piece);
    Destroy(piece, 0.5f);
    // 29 frames last about 0.483 s, short of the delay; the thirtieth reaches 0.5 s and takes the
    // object.
    for (int i = 0; i < 29; ++i) rt.Frame(kFrame);
    EXPECT_TRUE(ref);
    rt.Frame(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DuplicateDestroyedInItsCreationStepGetsNoStartOrUpdates) {
    Ref<Recorder> first;
    auto makeManager = [&] {
        auto* go = GameObject::Create("Manager");
        auto* r = go->AddComponent<Recorder>();
        r->onAwake = [&](Recorder& self) {
            if (first && first.Get() != &self) {
                Destroy(&self.gameObject());
                return;
            }
            first = &self;
            DontDestroyOnLoad(&self.gameObject());
        };
        return r;
    };
    makeManager();
    rt.scenes().Register("Next", [&] { makeManager(); });
    rt.scenes().LoadSceneNow("Next");
    rt.Frame(kFrame);
    EXPECT_EQ(Count("Manager:Awake"), 2);
    EXPECT_EQ(Count("Manager:Start"), 1);
    EXPECT_EQ(Count("Manager:Update"), 1);
    EXPECT_EQ(Count("Manager:OnDestroy"), 1);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, SceneLoadTearsDownTheSceneButKeepsPersistentObjects) {
    rt.scenes().Register("One", [] { GameObject::Create("Local")->AddComponent<Recorder>(); });
    rt.scenes().Register("Two", [] {});
    rt.scenes().LoadSceneNow("One");
    // Keeper is made while "One" is active, just as Local belongs to it, so the DontDestroyOnLoad
    // call is what makes the difference when the scene goes.
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>();
    DontDestroyOnLoad(keeper);
    rt.scenes().LoadScene("Two");
    EXPECT_EQ(rt.scenes().activeName(), "One");  // takes effect at the end of the frame
    rt.Frame(kFrame);
    EXPECT_EQ(rt.scenes().activeName(), "Two");
    EXPECT_EQ(Count("Local:OnDestroy"), 1);
    EXPECT_EQ(Count("Keeper:OnDestroy"), 0);
    ASSERT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectOfType<Recorder>()->gameObject().name(), "Keeper");
}

TEST_F(LifecycleTest, ObjectsMadeByDestroyStepsDuringTeardownGoWithTheScene) {
    class Spawner : public Component {
        ENGINE_COMPONENT(Spawner)
    public:
        // Runs while the scene is being torn down, so Debris appears after the teardown has begun.
        // It must neither be passed over nor end up in the next scene.
        void OnDestroy() override { GameObject::Create("Debris")->AddComponent<Recorder>(); }
    };
    rt.scenes().Register("One", [] { GameObject::Create("S")->AddComponent<Spawner>(); });
    rt.scenes().Register("Two", [] {});
    rt.scenes().LoadSceneNow("One");
    rt.scenes().LoadSceneNow("Two");
    EXPECT_EQ(rt.scenes().active().ObjectCount(), 0u);
    // Debris noting its own OnDestroy shows that it was destroyed in the regular way and not just
    // dropped from the scene's count.
    EXPECT_EQ(Count("Debris:OnDestroy"), 1);
}

TEST_F(LifecycleTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    // Set up before the request, so it catches the error whether it is logged by LoadScene or by
    // the frame that follows.
    tests::LogCapture capture;
    rt.scenes().LoadScene("Nowhere");
    rt.Frame(kFrame);
    EXPECT_EQ(rt.scenes().activeName(), "Untitled");
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{
            "Scene 'Nowhere' couldn't be loaded because it has not been added to the build."}));
}

TEST_F(LifecycleTest, TemplatePrototypeIsInertAndCopiesKeepTheTemplateName) {
    Template tmpl("Red", [](GameObject& root) {
        root.AddComponent<Recorder>()->label = "root";
        auto* mat = GameObject::Create("Mat", &root.transform());
        mat->AddComponent<Recorder>()->label = "mat";
        mat->transform().SetLocalPosition({0, 1, 0});
    });
    const GameObject& proto = tmpl.Prototype();
    EXPECT_NE(proto.transform().Find("Mat"), nullptr);
    EXPECT_NE(proto.GetComponent<Recorder>(), nullptr);
    // Building the prototype runs the builder but no lifecycle steps, and even a search that
    // includes inactive objects does not see it. Without that, each template would add a stray
    // object to the scene.
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 0u);

    GameObject* copy = Instantiate(tmpl, Vec3{5, 0, 0}, 90);
    EXPECT_EQ(copy->name(), "Red");
    EXPECT_EQ(g_events, (std::vector<std::string>{"root:Awake", "root:OnEnable", "mat:Awake",
                                                  "mat:OnEnable"}));
    // Turning the local offset (0, 1) by 90 degrees gives (-1, 0); added to the copy's place at
    // (5, 0), that is (4, 0).
    Vec3 matPos = copy->transform().Find("Mat")->position();
    EXPECT_NEAR(matPos.x, 4, 1e-5);
    EXPECT_NEAR(matPos.y, 0, 1e-5);
}

TEST(TransformTest, WorldRotationReadsInZeroTo360AndRoundTripsThroughParents) {
    Runtime rt;
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetRotation(90);
    auto* child = GameObject::Create("C", &parent->transform());
    child->transform().Rotate(-90);
    EXPECT_NEAR(child->transform().rotation(), 0, 1e-4);  // 90 - 90
    child->transform().Rotate(-90);
    EXPECT_NEAR(child->transform().rotation(), 270, 1e-4);  // never -90

    auto* turned = GameObject::Create("T");
    for (int i = 0; i < 3; ++i) turned->transform().Rotate(90);
    EXPECT_NEAR(turned->transform().rotation(), 270, 1e-4);
    turned->transform().Rotate(90);
    EXPECT_NEAR(turned->transform().rotation(), 0, 1e-4);

    // A world position has to go back through the parent's turn and scale: (3, 4) turned by -90
    // degrees is (4, -3), halved it is (2, -1.5) as the local position. Reading it must lead
    // forward to (3, 4) again.
    child->transform().SetPosition({3, 4, 1});
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    // Leaving the parent keeps the world pose, so the child takes over the scale of 2 it had only
    // through its parent.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
}

// World rotations are kept as the exact remainder of a division by 360, as fmod gives it, so
// that a pose written back every step never drifts by rounding.
TEST(TransformTest, WorldRotationIsTheExactRemainderOf360) {
    Runtime rt;
    auto* t = &GameObject::Create("T")->transform();
    auto reference = [](float degrees) {
        // fmod keeps the sign of its argument, so -0.125 stays -0.125 and needs 360 added, which
        // gives 359.875.
        float d = std::fmod(degrees, 360.0f);
        if (d < 0) d += 360.0f;
        // Adding 360 can round up to 360 itself: -1e-6 is too small to show beside 360 in a float.
        // The range excludes 360, so that becomes 0.
        return d >= 360.0f ? 0.0f : d;
    };
    const float cases[] = {0.0f,       -0.0f,      359.99997f,    360.0f, -360.0f,
                           -720.0f,    -1e-6f,     1e-30f,        721.5f, -0.125f,
                           123456.79f, -98765.43f, 999999936.0f,  1e9f,   -1e9f,
                           3e38f,      -3e38f,     7.0e6f + 0.5f, 1e20f,  -4.5e15f};
    for (float degrees : cases) {
        t->SetRotation(degrees);
        const float expected = reference(degrees);
        // Bits are compared because == takes -0 and 0 as equal, and it is the remainder's exact
        // form that counts: for -360 the reference gives -0. The object has no parent, so its
        // local rotation is also its world rotation.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(t->localRotation()),
                  std::bit_cast<std::uint32_t>(expected))
            << degrees << " gave " << t->localRotation() << ", not " << expected;
    }
}

// Counts the change notifications its transform gives.
class ChangeCounter : public Component {
    ENGINE_COMPONENT(ChangeCounter)
public:
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

TEST(TransformTest, SetPositionAndRotationMatchesBothSettersWithOneNotification) {
    Runtime rt;
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetRotation(30);
    auto* both = GameObject::Create("Both", &parent->transform());
    auto* apart = GameObject::Create("Apart", &parent->transform());
    auto* counter = both->AddComponent<ChangeCounter>();
    // The angle is a world angle: 400 less the parent's 30 is 370, which is 10 locally and reads
    // as 40 in the world.
    both->transform().SetPositionAndRotation({3, -1, 2}, 400);
    apart->transform().SetPosition({3, -1, 2});
    apart->transform().SetRotation(400);
    EXPECT_EQ(counter->changes, 1);
    // Compared exactly, not within a tolerance, so the joint setter must come to the same floats
    // as the two separate ones.
    EXPECT_EQ(both->transform().localPosition(), apart->transform().localPosition());
    EXPECT_EQ(both->transform().localRotation(), apart->transform().localRotation());
    EXPECT_NEAR(both->transform().rotation(), 40, 1e-4);
}

TEST(TransformTest, SiblingOrderAndLastSibling) {
    Runtime rt;
    auto* root = GameObject::Create("Root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &root->transform());
    // Moving "a" behind its siblings leaves the other two in their order: "abc" becomes "bca".
    root->transform().Find("a")->SetAsLastSibling();
    std::string order;
    for (Transform* t : root->transform().children()) order += t->gameObject().name();
    EXPECT_EQ(order, "bca");
}

}  // namespace

namespace {

// No per-frame step of its own: the app's pause and quit still reach it.
class AppStateListener : public Component {
    ENGINE_COMPONENT(AppStateListener)
public:
    void OnApplicationPause(bool paused) override {
        g_events.push_back(paused ? "paused" : "resumed");
    }
    void OnApplicationQuit() override { g_events.push_back("quit"); }
};

}  // namespace

TEST_F(LifecycleTest, PauseAndQuitReachComponentsWithoutAPerFrameStep) {
    GameObject::Create("Listener")->AddComponent<AppStateListener>();
    // The frame brings the listener in and must add nothing to the list, which the exact
    // comparison at the end checks as well.
    rt.Frame(kFrame);
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    rt.NotifyQuit();
    EXPECT_EQ(g_events, (std::vector<std::string>{"paused", "resumed", "quit"}));
}
