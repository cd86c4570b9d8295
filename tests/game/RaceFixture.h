// A small race scene built in code: a runtime with physics, tweens and silent audio, one fixed
// step per frame, a seeded random source, the "Wall" and "Obstacle" layers, square templates,
// walls, the long-lived managers, and the log lines written during the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/race/RaceTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerData.h"
#include "game/race/BettingManager.h"
#include "game/race/GameManager.h"
#include "game/race/RaceRandom.h"
#include "game/race/SquareController.h"
#include "tests/support/LogCapture.h"

namespace race_test {

using engine::GameObject;
using engine::Vec2;
using Tovrik::Core::GameManager;
using Tovrik::Core::GameState;
using Tovrik::Core::SquareColorType;
using Tovrik::Entities::SquareController;

class RaceFixture : public ::testing::Test {
protected:
    static constexpr double kStep = engine::Clock::kFixedStep;

    std::deque<engine::Template> templates;  // outlive the objects made from them
    engine::Runtime rt;
    engine::PhysicsWorld& world = rt.AddModule(std::make_unique<engine::PhysicsWorld>());
    engine::TweenSystem& tweens = rt.AddModule(std::make_unique<engine::TweenSystem>());
    engine::AudioSystem& audio = rt.AddModule(engine::AudioSystem::Create(true));

    RaceFixture() {
        engine::Random::Seed(7);
        Tovrik::Core::RestartRaceRandom();
        engine::Layers::Add("Wall");
        engine::Layers::Add("Obstacle");
    }

    // An error line that no capture of the test's own took fails it.
    void TearDown() override { logged.FailUnexpectedErrors(); }

    // One fixed step per frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(kStep);
    }
    void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kStep))); }

    // A template kept for the whole test, as content keeps its templates.
    const engine::Template& MakeTemplate(std::string name, engine::Template::Builder build) {
        return templates.emplace_back(std::move(name), std::move(build));
    }

    // A square template as content makes it: tag, box of the squares' material, dynamic body,
    // the controller, "Mat".
    const engine::Template& SquareTemplate(std::string name,
                                           SquareColorType color = SquareColorType::Red,
                                           std::function<void(SquareController&)> tune = {}) {
        return MakeTemplate(std::move(name), [color, tune](GameObject& root) {
            root.SetTag("Square");
            auto* box = root.AddComponent<engine::BoxCollider2D>();
            box->SetSize({1, 1});
            content::ApplySquareMaterial(*box);
            root.AddComponent<engine::Rigidbody2D>();
            auto* square = root.AddComponent<SquareController>();
            square->squareColor = color;
            if (tune) tune(*square);
            GameObject::Create("Mat", &root.transform());
        });
    }
    SquareController* Square(std::string name, Vec2 at,
                             SquareColorType color = SquareColorType::Red,
                             std::function<void(SquareController&)> tune = {}) {
        const auto& t = SquareTemplate(std::move(name), color, std::move(tune));
        return engine::Instantiate(t, {at, 0}, 0)->GetComponent<SquareController>();
    }
    // A square launched, then held still, so that only the test moves it.
    SquareController* StillRacer(std::string name, Vec2 at,
                                 SquareColorType color = SquareColorType::Red) {
        SquareController* square = Square(std::move(name), at, color);
        square->StartMoving();
        square->body()->SetVelocity({});
        return square;
    }

    // A static box with a tag, on the layer of that name when there is one.
    static GameObject* Block(std::string name, Vec2 at, Vec2 size, const std::string& tag) {
        GameObject* go = GameObject::Create(std::move(name));
        go->SetTag(tag);
        go->SetLayer(std::max(0, engine::Layers::NameToLayer(tag)));
        go->transform().SetPosition({at, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A contact as the physics module reports it, seen from the receiver.
    static engine::Collision2D Contact(GameObject& other, Vec2 normal, Vec2 relativeVelocity = {},
                                       Vec2 point = {}) {
        engine::Collision2D c;
        c.gameObject = &other;
        c.collider = other.GetComponent<engine::Collider2D>();
        c.relativeVelocity = relativeVelocity;
        c.points[0] = {point, normal};
        c.pointCount = 1;
        return c;
    }

    // The managers template every scene carries; the race manager's fields tuned first.
    GameManager& MakeManagers(std::function<void(GameManager&)> tune = {}, bool withBook = true) {
        const auto& t = MakeTemplate("Managers", [tune, withBook](GameObject& root) {
            if (withBook) {
                root.AddComponent<Tovrik::Core::PlayerData>();
                root.AddComponent<Tovrik::Core::BettingManager>();
            }
            auto* race = root.AddComponent<GameManager>();
            if (tune) tune(*race);
        });
        GameObject* managers = engine::Instantiate(t);
        Step();  // start steps: the race manager resets itself for a race
        return *managers->GetComponent<GameManager>();
    }
    AudioManager& MakeAudio() {
        const auto& t = MakeTemplate("Audio", [](GameObject& root) {
            auto* source = root.AddComponent<engine::AudioSource>();
            root.AddComponent<AudioManager>()->sfxSource = source;
        });
        return *engine::Instantiate(t)->GetComponent<AudioManager>();
    }
    engine::NullAudioBackend& sounds() {
        return dynamic_cast<engine::NullAudioBackend&>(audio.backend());
    }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& s : sounds().played()) names.push_back(s.clip);
        return names;
    }

    bool Logged(engine::LogType type, const std::string& text) const {
        const auto& lines = logged.Lines();
        return std::find(lines.begin(), lines.end(), std::pair(type, text)) != lines.end();
    }
    int CountLogged(engine::LogType type, const std::string& part) const {
        const auto& lines = logged.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == type && line.second.find(part) != std::string::npos;
        }));
    }

    template <class T>
    static int Live() {
        auto all = engine::FindObjectsOfType<T>();
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [](T* c) { return !c->gameObject().IsMarkedForDestroy(); }));
    }

    static float Degrees(Vec2 v) {
        float d = std::atan2(v.y, v.x) * engine::kRad2Deg;
        return d < 0 ? d + 360 : d;
    }

    tests::LogCapture logged;
};

}  // namespace race_test
