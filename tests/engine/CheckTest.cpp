/*
 * Checks how the engine stops or refuses when it is misused: creating objects without a runtime,
 * using a destroyed object, loading a scene from inside a builder, and a builder that throws.
 * Failed checks arrive as CheckFailure exceptions, whose text the tests search for the reason and
 * the place. The refused load is reported by a false result and a logged error instead. Apart from
 * the first test, which needs that no runtime exists, each test makes its own Runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Check.h"
#include "engine/scene/Runtime.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// The message of the failure that stops fn, or "" when nothing stops it.
template <class F>
std::string StopMessage(F&& fn) {
    try {
        fn();
    } catch (const CheckFailure& failure) {
        return failure.what();
    }
    return "";
}

TEST(CheckTest, MakingAnObjectWithoutARuntimeStopsWithTheCheckAndItsPlace) {
    ASSERT_FALSE(Runtime::Exists());
    const std::string message = StopMessage([] { GameObject::Create("Orphan"); });
    EXPECT_NE(message.find("no engine runtime exists"), std::string::npos) << message;
    EXPECT_NE(message.find("engine/scene/Runtime.cpp:"), std::string::npos) << message;
    EXPECT_NE(message.find("Runtime::Current"), std::string::npos) << message;
}

TEST(CheckTest, ReachingThroughAReferenceToADestroyedObjectStops) {
    Runtime rt;
    Ref<GameObject> gone(GameObject::Create("Gone"));
    DestroyImmediate(gone.Get());
    const std::string message = StopMessage([&] { (void)gone->name(); });
    EXPECT_NE(message.find("a reference to a destroyed object"), std::string::npos) << message;
}

TEST(CheckTest, ASceneLoadFromInsideABuilderIsRefusedAndLogged) {
    Runtime rt;
    // Starts out true, so the false expected below can come only from the refused inner load.
    bool nestedLoaded = true;
    rt.scenes().Register("Inner", [] { GameObject::Create("Inner"); });
    rt.scenes().Register("Outer", [&] { nestedLoaded = rt.scenes().LoadSceneNow("Inner"); });
    tests::LogCapture log;
    EXPECT_TRUE(rt.scenes().LoadSceneNow("Outer"));
    EXPECT_FALSE(nestedLoaded);
    EXPECT_EQ(rt.scenes().activeName(), "Outer");
    EXPECT_TRUE(log.Has(LogType::Error, "cannot be loaded while objects are being built"));
}

// Counts its creation steps, to show whether the lifecycle runs.
class Counter : public Component {
    ENGINE_COMPONENT(Counter)
public:
    // Static because the tests never hold the component itself. The count outlives a runtime, so a
    // test sets it to 0 before loading.
    inline static int awakened = 0;
    void Awake() override { ++awakened; }
};

TEST(CheckTest, ABuilderThatThrowsLeavesNoHalfSceneAndTheLifecycleRunning) {
    Runtime rt;
    Counter::awakened = 0;
    rt.scenes().Register("Broken", [] {
        // The component is attached before the throw, yet the count must stay 0: Awake does not
        // run while the builder is still at work.
        GameObject::Create("Half")->AddComponent<Counter>();
        throw std::runtime_error("art missing");
    });
    rt.scenes().Register("Sound", [] { GameObject::Create("Whole")->AddComponent<Counter>(); });
    EXPECT_THROW(rt.scenes().LoadSceneNow("Broken"), std::runtime_error);
    EXPECT_FALSE(rt.lifecycle().suspended());
    EXPECT_TRUE(rt.scenes().active().roots().empty());
    EXPECT_EQ(Counter::awakened, 0);

    // Loading a second scene shows that the failure left nothing switched off: its component must
    // awaken, and exactly once.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Sound"));
    EXPECT_EQ(Counter::awakened, 1);
}

}  // namespace
