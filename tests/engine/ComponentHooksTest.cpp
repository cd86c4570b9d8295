/*
 * Checks that a component class reports which frame steps and contact handlers it overrides, and
 * that the runtime acts on that. The small classes below each override a different set, some
 * privately and one through a base class. The first test compares their reports with a table, and
 * the second runs one frame and counts the updates that really happened.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Shared by the two classes that override Update, so the test resets it just before the frame it
// measures.
int g_updates = 0;

class NoHooks : public Component {
    ENGINE_COMPONENT(NoHooks)
};

class PublicUpdate : public Component {
    ENGINE_COMPONENT(PublicUpdate)
public:
    void Update() override { ++g_updates; }
};

// Overrides declared right after the macro are private.
class PrivateHooks : public Component {
    ENGINE_COMPONENT(PrivateHooks)
    void FixedUpdate() override {}
    void Update() override { ++g_updates; }
    void OnCollisionExit2D(const Collision2D&) override {}
};

// Has no macro of its own. Its private override must still be found by the macro in the class
// derived from it.
class BaseWithLateUpdate : public Component {
private:
    void LateUpdate() override {}
};

class InheritsLateUpdate : public BaseWithLateUpdate {
    ENGINE_COMPONENT(InheritsLateUpdate)
public:
    void OnTriggerExit2D(Collider2D&) override {}
};

class CollisionStays : public Component {
    ENGINE_COMPONENT(CollisionStays)
    void OnCollisionStay2D(const Collision2D&) override {}
};

class TriggerStays : public Component {
    ENGINE_COMPONENT(TriggerStays)
public:
    void OnTriggerStay2D(Collider2D&) override {}
};

TEST(ComponentHooksTest, TheMacroSeesWhichStepsAndHandlersAClassOverridesPrivateOnesToo) {
    struct {
        // The components in the table are temporaries. Binding them to this reference in a braced
        // initializer keeps them alive as long as the array.
        const Component& component;
        unsigned phases;
        bool collision, trigger, collisionStay, triggerStay;
    } cases[] = {
        {NoHooks{}, 0, false, false, false, false},
        {PublicUpdate{}, kUpdatePhase, false, false, false, false},
        {PrivateHooks{}, kFixedUpdatePhase | kUpdatePhase, true, false, false, false},
        {InheritsLateUpdate{}, kLateUpdatePhase, false, true, false, false},
        {CollisionStays{}, 0, true, false, true, false},
        {TriggerStays{}, 0, false, true, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.component.FramePhases(), c.phases) << c.component.ClassName();
        EXPECT_EQ(c.component.HasCollisionHandler(), c.collision) << c.component.ClassName();
        EXPECT_EQ(c.component.HasTriggerHandler(), c.trigger) << c.component.ClassName();
        // The first argument selects the kind of contact: false asks about collisions, true about
        // triggers. A class that handles only Stay must answer yes both here and to the general
        // question above.
        EXPECT_EQ(c.component.HasContactHandler(false, ContactPhase::Stay), c.collisionStay)
            << c.component.ClassName();
        EXPECT_EQ(c.component.HasContactHandler(true, ContactPhase::Stay), c.triggerStay)
            << c.component.ClassName();
    }
}

TEST(ComponentHooksTest, TheRuntimeRunsOnlyOverriddenStepsAndPrivateOnesStillRun) {
    Runtime rt;
    auto* go = GameObject::Create("Host");
    go->AddComponent<NoHooks>();
    go->AddComponent<PublicUpdate>();
    go->AddComponent<PrivateHooks>();
    g_updates = 0;
    rt.Frame(1.0 / 60);
    // One update from PublicUpdate and one from PrivateHooks. The private one still runs because
    // access is checked against the class the call is made through, not against the override.
    EXPECT_EQ(g_updates, 2);
}

}  // namespace
