// The three rules by which a class keeps its Instance: two copies in a scene, then a load of
// another scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Runtime.h"
#include "game/core/LatestInstance.h"
#include "game/core/LongLivedSingleton.h"
#include "game/core/SceneSingleton.h"

using namespace engine;

namespace {

// Claims Instance in Awake() and has no OnDestroy() to give it back, unlike the scene-bound class
// below; its Instance is the one expected to survive a scene load.
class Manager : public Component, public Tovrik::Core::LongLivedSingleton<Manager> {
    ENGINE_COMPONENT(Manager)
public:
    void Awake() override { ClaimInstance(*this); }
};

// Claim and release come as a pair: without the release in OnDestroy(), Instance would still name
// the object after its scene was gone.
class SceneScreen : public Component, public Tovrik::Core::SceneSingleton<SceneScreen> {
    ENGINE_COMPONENT(SceneScreen)
public:
    void Awake() override { ClaimSceneInstance(*this); }
    void OnDestroy() override { ReleaseSceneInstance(*this); }
};

// Each Awake() takes Instance over, so with two copies the one created last holds it and the
// earlier one is not removed.
class Tool : public Component, public Tovrik::Core::LatestInstance<Tool> {
    ENGINE_COMPONENT(Tool)
public:
    void Awake() override { TakeInstance(*this); }
};

// The functions return plain Component pointers, which lets one loop test three classes that share
// no singleton base.
struct Rule {
    const char* name;
    std::function<Component*(GameObject&)> add;
    std::function<Component*()> instance;
    bool firstWins;      // else the latest copy is Instance
    bool copyRemoved;    // a later copy destroys its own object
    bool keptOnLoad;     // Instance outlives a load of another scene
};

TEST(SingletonRulesTest, EachRuleKeepsItsOwnCopyAcrossCopiesAndLoads) {
    const Rule rules[] = {
        {"long-lived manager", [](GameObject& go) { return go.AddComponent<Manager>(); },
         [] { return Manager::Instance(); }, true, true, true},
        {"scene-bound controller", [](GameObject& go) { return go.AddComponent<SceneScreen>(); },
         [] { return SceneScreen::Instance(); }, true, true, false},
        {"editor tool", [](GameObject& go) { return go.AddComponent<Tool>(); },
         [] { return Tool::Instance(); }, false, false, false},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        Runtime rt;
        // These references must outlive the scene's builder, which fills them by reference. A Ref
        // tests false once its object is destroyed, which is how the removal of the second copy is
        // seen below.
        Ref<Component> first, second;
        rt.scenes().Register("One", [&] {
            // Creation order is the point: First wakes before Second, so firstWins expects First
            // as Instance, and the editor tool expects Second.
            first = rule.add(*GameObject::Create("First"));
            second = rule.add(*GameObject::Create("Second"));
        });
        rt.scenes().Register("Other", [] {});
        ASSERT_TRUE(rt.scenes().LoadSceneNow("One"));
        rt.Frame(Clock::kFixedStep);
        EXPECT_EQ(rule.instance(), rule.firstWins ? first.Get() : second.Get());
        EXPECT_EQ(static_cast<bool>(second), !rule.copyRemoved);
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Other"));
        rt.Frame(Clock::kFixedStep);
        // Only the presence of an Instance is compared. The Other scene creates nothing, so a
        // non-null result can only be a copy carried over from scene One.
        EXPECT_EQ(rule.instance() != nullptr, rule.keptOnLoad);
    }
}

}  // namespace
