#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

// What a first run leaves behind, and how a second run in the same process would see it.
struct Leftover {
    const char* what;
    std::function<void(Runtime&)> leave;
    std::function<bool(Runtime&)> seen;
};

const Template& Crate() {
    static const Template crate("Crate",
                                [](GameObject& root) { root.SetLayer(Layers::Add("CrateLayer")); });
    return crate;
}

TEST(RunIsolationTest, ASecondRunInTheSameProcessSeesNothingOfTheFirst) {
    auto prototype = std::make_shared<ObjectId>();
    const Leftover cases[] = {
        {"a named layer", [](Runtime&) { Layers::Add("FirstRunOnly"); },
         [](Runtime&) { return Layers::NameToLayer("FirstRunOnly") >= 0; }},
        {"a template's prototype", [prototype](Runtime&) { *prototype = Crate().Prototype().Id(); },
         [prototype](Runtime&) { return Object::IsAlive(*prototype); }},
        {"the screen size",
         [](Runtime&) {
             Screen::Set(320, 480, {0, 0, 320, 480});
         },
         [](Runtime&) { return Screen::width() == 320; }},
        {"a held pointer",
         [](Runtime&) {
             Input::Push(InputEvent::Pointer(InputEvent::Type::PointerDown, {5, 5}));
             Input::BeginFrame();
         },
         [](Runtime&) { return Input::pointerHeld(); }},
        {"the start of the UTC clock",
         [](Runtime&) { DateTime::SetStart(DateTime::ParseUtc("2001-02-03T04:05:06Z")); },
         [](Runtime&) { return DateTime::UtcToday().year == 2001; }},
    };
    for (const Leftover& c : cases) {
        {
            Runtime first;
            c.leave(first);
            ASSERT_TRUE(c.seen(first)) << c.what << " is not seen even in the run that made it";
        }
        Runtime second;
        EXPECT_FALSE(c.seen(second)) << c.what << " outlived its run";
    }
}

TEST(RunIsolationTest, APrototypeIsBuiltAgainForEachRunWithThatRunsLayers) {
    int firstLayer;
    {
        Runtime first;
        Layers::Add("SomethingElse");
        firstLayer = Crate().Prototype().layer();
    }
    Runtime second;
    EXPECT_NE(Crate().Prototype().layer(), firstLayer);
    EXPECT_EQ(Crate().Prototype().layer(), Layers::NameToLayer("CrateLayer"));
}

}  // namespace
