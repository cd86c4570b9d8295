// A race scene with its screens, loaded the way the game loads one: the long-lived managers
// first, then a scene whose builder places squares (with body and face pictures) and calls the
// race screens' builder. Pointer and keyboard input go through the platform queue and the event
// system, as a player's would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "content/screens/RaceScreens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HapticFeedbackManager.h"
#include "game/screens/BettingPanel.h"
#include "game/screens/MapUIController.h"
#include "game/screens/PauseMenu.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/game/RaceFixture.h"

namespace screen_test {

using engine::GameObject;
using engine::LogType;
using engine::Vec2;
using race_test::GameManager;
using race_test::GameState;
using race_test::SquareColorType;
using race_test::SquareController;

// Stands in for the scene's pause menu.
class PausePanelDouble : public engine::Component, public PauseMenu {
    ENGINE_COMPONENT(PausePanelDouble)
public:
    int shows = 0;
    void PlayShowAnimation() override { ++shows; }
};

class ScreenFixture : public race_test::RaceFixture {
protected:
    static constexpr const char* kScene = "ScreenTestRace";

    struct SquareSpec {
        std::string name;
        SquareColorType color;
        bool withFace = true;
    };

    engine::test::InputFrame& input = rt.AddModule(std::make_unique<engine::test::InputFrame>());
    engine::EventSystem& events = rt.AddModule(std::make_unique<engine::EventSystem>());

    // The square templates by colour; the purple one has no face.
    ScreenFixture() {
        engine::Screen::Set(1080, 1920, {0, 0, 1080, 1920});
        for (const auto& c :
             {SquareColorType::Red, SquareColorType::Green, SquareColorType::Blue,
              SquareColorType::Yellow, SquareColorType::Pink, SquareColorType::Purple})
            squareTable.push_back(
                {c, &PictureSquare(engine::EnumName(c), c, c != SquareColorType::Purple)});
        screens.emplace(squareTable);
    }
    ~ScreenFixture() override {
        rt.scenes().UnloadAll();  // before the templates go
        engine::Input::Reset();
    }

    // The managers (made once: they outlive scene loads), then the race scene with these
    // squares, in this order, and its screens.
    void LoadRace(std::vector<SquareSpec> squares, int coins = 1000) {
        if (GameManager* existing = GameManager::Instance()) {
            existing->ResetGameStateForNewRace();
        } else {
            GameManager& made = MakeManagers(
                [this](GameManager& gm) { gm.victoryPanelPrefab = &screens->victoryPanel(); });
            made.gameObject().AddComponent<HapticFeedbackManager>();
        }
        player().SetCoins(coins);
        rt.scenes().Register(kScene, [this, squares] { BuildScene(squares); });
        ASSERT_TRUE(rt.scenes().LoadSceneNow(kScene));
        Step();
    }

    void BuildScene(const std::vector<SquareSpec>& squares) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        float x = -4;
        for (const SquareSpec& spec : squares) {
            engine::Instantiate(PictureSquare(spec.name, spec.color, spec.withFace), {x, 0, 0}, 0);
            x += 2;
        }
        MapUIController& screen = content::BuildRaceScreens(*screens);
        if (realPauseMenu) return;
        // The in-race screen's side of the pause, against a stand-in for the scene's menu.
        engine::DestroyImmediate(&screen.pauseMenuPanel->gameObject());
        GameObject* pause =
            GameObject::CreateWith<engine::RectTransform>("PausePanel", &screen.transform());
        screen.pauseMenuPanel = pause->AddComponent<PausePanelDouble>();
    }

    // A square template with its body picture on the root and its face on "Mat".
    const engine::Template& PictureSquare(std::string name, SquareColorType color, bool withFace) {
        return MakeTemplate(std::move(name), [color, withFace](GameObject& root) {
            const std::string colour = engine::EnumName(color);
            root.SetTag("Square");
            root.AddComponent<engine::SpriteRenderer>()->sprite =
                content::GameArt::Get().Sprite("Body/" + colour);
            root.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
            root.AddComponent<engine::Rigidbody2D>();
            root.AddComponent<SquareController>()->squareColor = color;
            if (withFace)
                GameObject::Create("Mat", &root.transform())
                    ->AddComponent<engine::SpriteRenderer>()
                    ->sprite = content::GameArt::Get().Sprite("Face/" + colour);
        });
    }

    static GameObject& Find(const std::string& path) {
        GameObject* go = engine::FindObjectByPath(path);
        EXPECT_NE(go, nullptr) << path;
        return *go;
    }
    template <class T>
    static T& Find(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    static std::string TextOf(const std::string& path) { return Find<engine::Text>(path).text; }
    static bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }

    static Vec2 CentreOf(const GameObject& go) {
        engine::Canvas::UpdateAll();
        auto& rect = static_cast<const engine::RectTransform&>(go.transform());
        return rect.TransformPoint(engine::Vec3{rect.rect().center()}).xy();
    }
    // Pointer down and up at the object's centre, through hit-testing.
    void Click(const std::string& path) {
        const Vec2 at = CentreOf(Find(path));
        Push(engine::InputEvent::Type::PointerDown, at);
        Step();
        Push(engine::InputEvent::Type::PointerUp, at);
        Step();
    }
    static void Push(engine::InputEvent::Type type, Vec2 at) {
        engine::Input::Push(engine::InputEvent::Pointer(type, at));
    }
    // Clicks the field, types over its selected text and presses Enter.
    void Type(const std::string& path, const std::string& text) {
        Click(path);
        engine::Input::Push(engine::InputEvent::Typed(text));
        engine::Input::Push(engine::InputEvent::Pressed(engine::Key::Enter));
        Step();
    }

    MapUIController& screen() { return *MapUIController::Instance(); }
    BettingPanel& panel() { return *BettingPanel::Instance(); }
    GameManager& race() { return *GameManager::Instance(); }
    Tovrik::Core::PlayerData& player() { return *Tovrik::Core::PlayerData::Instance(); }
    Tovrik::Core::BettingManager& book() { return *Tovrik::Core::BettingManager::Instance(); }

    std::vector<Tovrik::Core::ColorPrefabPair> squareTable;
    std::optional<content::RaceScreenTemplates> screens;
    // The race scene's own pause menu in place of the stand-in.
    bool realPauseMenu = false;
};

}  // namespace screen_test
