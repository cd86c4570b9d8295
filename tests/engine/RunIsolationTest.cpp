/*
 * Checks that engine state reached through static functions does not survive the Runtime it was
 * set under. A table pairs an action that leaves some state behind with a probe that detects it.
 * Each action and its probe run in a first Runtime, then the probe runs alone in a second one,
 * created after the first has been destroyed. Another test makes the same demand of a template's
 * cached prototype, which has to be rebuilt with the layers of the current run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// What a first run leaves behind, and how a second run in the same process would see it.
struct Leftover {
    const char* what;
    // Called on the first runtime only.
    std::function<void(Runtime&)> leave;
    // Called on both runtimes: it must return true in the first and false in the second, so it may
    // create what it needs to look, but not the state it looks for.
    std::function<bool(Runtime&)> seen;
};

// The Template is a function-local static and so outlives every Runtime in the process; only the
// prototype it builds belongs to a run. The layer is added inside the build callback, so its
// number is settled when the prototype is built.
const Template& Crate() {
    static const Template crate("Crate",
                                [](GameObject& root) { root.SetLayer(Layers::Add("CrateLayer")); });
    return crate;
}

TEST(RunIsolationTest, ASecondRunInTheSameProcessSeesNothingOfTheFirst) {
    // Shared between two lambdas that are copied into the table: one writes the id, the other
    // reads it. An id can still be asked about after its object is gone.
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
        {"a driver command",
         [](Runtime&) {
             ScriptDriver::RegisterCommand("first-run-only", "first-run-only",
                                           [](const std::string&) { return DriverStep{}; });
         },
         [](Runtime&) {
             auto usages = ScriptDriver::CommandUsages();
             return std::find(usages.begin(), usages.end(), "first-run-only") != usages.end();
         }},
        {"the sprite-bounds hook",
         [](Runtime&) {
             BoxCollider2D::SetSpriteBoundsQuery([](const GameObject&) -> std::optional<Rect> {
                 return Rect{0, 0, 7, 7};
             });
         },
         [](Runtime& rt) {
             // The probe brings its own physics module, as neither runtime starts with one here. A
             // new box measures 7 by 7 only while the hook supplies its bounds.
             if (!rt.GetModule<PhysicsWorld>()) rt.AddModule(std::make_unique<PhysicsWorld>());
             auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
             return box->size() == Vec2{7, 7};
         }},
        {"the event system", [](Runtime& rt) { rt.AddModule(std::make_unique<EventSystem>()); },
         [](Runtime&) { return EventSystem::current() != nullptr; }},
        {"a canvas",
         [](Runtime&) { GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>(); },
         [](Runtime&) { return !Canvas::All().empty(); }},
        {"a handler of an ad event",
         [](Runtime&) { ads::AdMediation::OnInitializationCompleted().Connect([] {}); },
         [](Runtime&) { return ads::AdMediation::OnInitializationCompleted().Count() > 0; }},
        {"the seed of all randomness", [](Runtime&) { Random::Seed(1234); },
         [](Runtime&) {
             // Looks at the stored seed and also at the first number drawn, which would equal that
             // of a fresh Random(1234) if the default generator still followed the old seed.
             Random next = Random::Default();
             return Random::RunSeed() == 1234 ||
                    next.NextInt(0, 1 << 30) == Random(1234).NextInt(0, 1 << 30);
         }},
        {"a simulated crash of the file writes", [](Runtime&) { SimulateCrashBeforeRename(true); },
         [](Runtime&) {
             const auto path = std::filesystem::temp_directory_path() / "tovrik-isolation.txt";
             // A failed write is the sign that the simulated crash is still switched on. The
             // target and its .tmp file are both removed, since which of them exists depends on
             // how far the write got.
             const bool crashed = !WriteAllTextAtomic(path.string(), "x").Ok();
             std::filesystem::remove(path);
             std::filesystem::remove(path.string() + ".tmp");
             return crashed;
         }},
        {"the start of the UTC clock",
         [](Runtime&) { DateTime::SetStart(DateTime::ParseUtc("2001-02-03T04:05:06Z")); },
         [](Runtime&) { return DateTime::UtcToday().year == 2001; }},
    };
    for (const Leftover& c : cases) {
        {
            // This block ends the first run before the second is constructed, so the two never
            // overlap.
            Runtime first;
            c.leave(first);
            // Proves that the probe can see the state at all; without this, an action that did
            // nothing would pass the check below.
            ASSERT_TRUE(c.seen(first)) << c.what << " is not seen even in the run that made it";
        }
        // Asked while neither runtime exists: the pointer has to be cleared by the end of the
        // first run, not by the start of the second.
        EXPECT_EQ(EventSystem::current(), nullptr) << c.what;
        Runtime second;
        EXPECT_FALSE(c.seen(second)) << c.what << " outlived its run";
    }
}

TEST(RunIsolationTest, APrototypeIsBuiltAgainForEachRunWithThatRunsLayers) {
    int firstLayer;
    {
        Runtime first;
        // Takes a layer number before CrateLayer does, so the crate's layer differs between the
        // runs. Otherwise a stale prototype would carry the right number and go unnoticed.
        Layers::Add("SomethingElse");
        firstLayer = Crate().Prototype().layer();
    }
    Runtime second;
    EXPECT_NE(Crate().Prototype().layer(), firstLayer);
    // The prototype was built by the check above, so CrateLayer is registered here whichever
    // argument is evaluated first.
    EXPECT_EQ(Crate().Prototype().layer(), Layers::NameToLayer("CrateLayer"));
}

}  // namespace
