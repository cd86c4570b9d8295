// The race fixture with what the map objects' tests add: a main camera, the vibration service,
// squares racing at a chosen velocity, and counts of template copies.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/HapticFeedbackManager.h"
#include "tests/game/RaceFixture.h"

namespace race_test {

// Positions after a physics move, and turned vectors, are exact only to within rounding.
inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class MapObjectFixture : public RaceFixture {
protected:
    MapObjectFixture() { engine::Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }
    ~MapObjectFixture() override { engine::Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }

    // The race manager, the profile, the sound-effect player and the vibration service.
    void MakeServices() {
        MakeManagers();
        MakeAudio();
        GameObject::Create("Haptics")->AddComponent<HapticFeedbackManager>();
    }

    engine::Camera* MakeCamera(engine::Vec3 position, float orthographicSize = 5) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(position);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = orthographicSize;
        return camera;
    }

    // In Move at that velocity, whatever the race's state.
    static void Race(SquareController* square, Vec2 velocity) {
        square->moveState = SquareController::MoveState::Move;
        square->body()->SetVelocity(velocity);
    }
    static engine::Collider2D& ColliderOf(const engine::Component* c) {
        return *c->GetComponent<engine::Collider2D>();
    }
    // A unit box on a dynamic body without gravity.
    static GameObject* MakeBody(std::string name, const std::string& tag, Vec2 at) {
        GameObject* go = GameObject::Create(std::move(name));
        go->SetTag(tag);
        go->transform().SetPosition({at, 0});
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        return go;
    }

    // Live objects of that name: template copies are named after their template.
    int CountNamed(std::string_view name) const { return static_cast<int>(Named(name).size()); }
    std::vector<GameObject*> Named(std::string_view name) const {
        std::vector<GameObject*> found;
        rt.ForEachObject(false, [&](GameObject& go) {
            if (go.name() == name && !go.IsMarkedForDestroy()) found.push_back(&go);
            return false;
        });
        return found;
    }
};

}  // namespace race_test
