// The assembled engine: a click on a world object reaches it through the physics point pick.
#include <gtest/gtest.h>

#include "engine/app/EngineModules.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;

namespace {

// Counts the clicks delivered to its own object, which shows which of two overlapping crates
// received one.
class ClickCounter : public Component, public PointerClickHandler {
    ENGINE_COMPONENT(ClickCounter)
public:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST(WorldClick, ReachesTheColliderOnTopThroughThePointPick) {
    PlatformSettings settings;
    auto backend = PlatformBackend::CreateNull(settings);
    Runtime rt;
    AddEngineModules(rt, *backend);
    backend->Poll();

    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;

    // Each crate's collider is 2 x 2 around its position. Both crates have z 0, so the sorting
    // order is what tells them apart.
    auto makeCrate = [](const char* name, int order, Vec3 at) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<SpriteRenderer>()->sortingOrder = order;
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return go->AddComponent<ClickCounter>();
    };
    ClickCounter* below = makeCrate("Below", 0, {0, 0, 0});
    ClickCounter* above = makeCrate("Above", 5, {0.5f, 0, 0});
    rt.Frame(1.0 / 60.0);

    // World x 0.2 lies in both crates: Below covers -1 to 1 and Above -0.5 to 1.5. The one with
    // sorting order 5 must take the click alone.
    const Vec3 screen = Camera::main()->WorldToScreenPoint({0.2f, 0, 0});
    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerDown, screen.xy()));
    rt.Frame(1.0 / 60.0);
    // Press and release go into separate frames, as a real click usually would.
    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerUp, screen.xy()));
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(below->clicks, 0);

    // With its collider off, the upper crate no longer blocks the pick, so the same point now
    // reaches the lower one and the upper count stays at 1.
    above->GetComponent<BoxCollider2D>()->SetEnabled(false);  // no collider, no clicks
    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerDown, screen.xy()));
    rt.Frame(1.0 / 60.0);
    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerUp, screen.xy()));
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(below->clicks, 1);
    // Input is static and outlives the runtime, so its state is cleared for the next test.
    Input::Reset();
}

}  // namespace
