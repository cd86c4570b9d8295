#include <algorithm>
#include <regex>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorModeDisabler.h"
#include "game/editor/MobileDebugLogger.h"
#include "game/race/SpeedBooster.h"
#include "game/race/SquareController.h"
#include "game/race/TeleporterController.h"
#include "tests/game/EditorFixture.h"

namespace editor_test {
namespace {

using Tovrik::Entities::SquareController;
using Tovrik::MapEditor::EditorModeDisabler;
using Tovrik::MapEditor::MobileDebugLogger;

class EditorIsolationTest : public EditorFixture {};

// Reached through a trigger, as a pickup is; it does nothing else.
class TouchSensor : public engine::Component {
    ENGINE_COMPONENT(TouchSensor)
public:
    void OnTriggerEnter2D(engine::Collider2D&) override {}
};

TEST_F(EditorIsolationTest, PlacedRaceObjectsStayInertUntilTheEditorIsGone) {
    GameObject* pad = Place(PrefabType::SpeedPad, {-2, 2});
    GameObject* square = Place(PrefabType::SquarePink, {2, 2});
    GameObject* obstacle = Place(PrefabType::Obstacle, {0, -2});
    ASSERT_TRUE(pad && square && obstacle);
    // A box of some other make: nothing on it asks for isolation but its name. One of its
    // colliders was switched off by its template.
    GameObject* box = GameObject::Create("WoodenBox(Clone)");
    auto* boxCollider = box->AddComponent<engine::BoxCollider2D>();
    auto* offInTemplate = box->AddComponent<engine::BoxCollider2D>();
    offInTemplate->SetEnabled(false);
    ObjectPlacementController::EnsureEditorModeDisabler(box);
    // A sensor its template switched off.
    GameObject* gate = GameObject::Create("Gate");
    auto* sensor = gate->AddComponent<TouchSensor>();
    sensor->SetEnabled(false);
    ObjectPlacementController::EnsureEditorModeDisabler(gate);
    Frames(2);
    auto* booster = pad->GetComponent<Tovrik::Interactables::SpeedBooster>();
    auto* racer = square->GetComponent<SquareController>();
    EXPECT_FALSE(booster->enabled());
    EXPECT_FALSE(pad->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(racer->enabled());
    EXPECT_FALSE(square->GetComponent<engine::Collider2D>()->enabled());  // solid, yet not hit
    EXPECT_TRUE(pad->GetComponent<EditorModeDisabler>()->IsInEditorMode());
    ASSERT_NE(box->GetComponent<EditorModeDisabler>(), nullptr);
    EXPECT_FALSE(boxCollider->enabled());
    EXPECT_NE(gate->GetComponent<EditorModeDisabler>(), nullptr);
    // A plain obstacle keeps its solid collider, so it blocks the next placement.
    EXPECT_EQ(obstacle->GetComponent<EditorModeDisabler>(), nullptr);
    EXPECT_TRUE(obstacle->GetComponent<engine::Collider2D>()->enabled());

    // Without the editor's manager the objects are what their templates made them.
    engine::DestroyImmediate(&editor().gameObject());
    Frames(1);
    EXPECT_TRUE(booster->enabled());
    EXPECT_TRUE(pad->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(racer->enabled());
    EXPECT_TRUE(square->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(boxCollider->enabled());
    EXPECT_FALSE(offInTemplate->enabled());
    EXPECT_FALSE(sensor->enabled());
}

// The teleporter's triggers are on its two child portals, not on the object placed.
TEST_F(EditorIsolationTest, BothPortalsOfAPlacedTeleporterStayInertUntilTheEditorIsGone) {
    GameObject* teleporter = Place(PrefabType::Teleporter, {0, 2});
    ASSERT_NE(teleporter, nullptr);
    Frames(2);
    std::vector<std::pair<Tovrik::Environment::TeleporterController*, engine::Collider2D*>> portals;
    for (const char* name : {"PortalA", "PortalB"}) {
        GameObject& portal = teleporter->transform().Find(name)->gameObject();
        portals.emplace_back(portal.GetComponent<Tovrik::Environment::TeleporterController>(),
                             portal.GetComponent<engine::Collider2D>());
    }
    for (const auto& [controller, trigger] : portals) {
        EXPECT_FALSE(controller->enabled()) << controller->gameObject().name();
        EXPECT_FALSE(trigger->enabled()) << controller->gameObject().name();
    }

    engine::DestroyImmediate(&editor().gameObject());
    Frames(1);
    for (const auto& [controller, trigger] : portals) {
        EXPECT_TRUE(controller->enabled()) << controller->gameObject().name();
        EXPECT_TRUE(trigger->enabled()) << controller->gameObject().name();
    }
}

// A map made on one phone is placed in the same frame, and races between the same side walls,
// as on any other.
TEST_F(EditorIsolationTest, TheFrameWallsLineTheSameViewOnEveryScreen) {
    const struct {
        const char* name;
        Vec2 centre, scale;
    } walls[] = {
        {"Wall_Left", {-5.625f + 0.25f, 0}, {0.5f, 20}},
        {"Wall_Right", {5.625f - 0.25f, 0}, {0.5f, 20}},
        {"Wall_Top", {0, 10 - 0.25f}, {11.25f, 0.5f}},
        {"Wall_Bottom", {0, -10 + 0.25f}, {11.25f, 0.5f}},
    };
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1600}, {1200, 1600}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ReopenOnScreen(width, height);
        for (const auto& wall : walls) {
            GameObject& go = Find(std::string("[FrameWalls]/") + wall.name);
            EXPECT_TRUE(go.GetComponent<engine::Collider2D>()->isTrigger()) << wall.name;
            const engine::Vec3 at = go.transform().position(), scale = go.transform().localScale();
            EXPECT_NEAR(at.x, wall.centre.x, 1e-4) << wall.name;
            EXPECT_NEAR(at.y, wall.centre.y, 1e-4) << wall.name;
            EXPECT_NEAR(scale.x, wall.scale.x, 1e-4) << wall.name;
            EXPECT_NEAR(scale.y, wall.scale.y, 1e-4) << wall.name;
        }
    }
}

TEST_F(EditorIsolationTest, TheLogOverlayKeepsTheEditorsLinesAndErrorsUpToItsLimit) {
    auto* logger = Find("DebugLogCanvas").GetComponent<MobileDebugLogger>();
    auto* text = Find("DebugLogText").GetComponent<engine::Text>();
    logger->ClearLogs();
    engine::Log::Warning("[GameManager] a race warning");
    engine::Log::Error("[GameManager] a race error");
    engine::Log::Info("[MapEditorManager] map <b>Bold</b>");
    for (int i = 0; i < 49; ++i) engine::Log::Trace("[ObjectPlacementController] line {}", i);
    ExpectError("[GameManager] a race error");
    ASSERT_EQ(logger->Lines().size(), 50u);
    // The race error was the oldest and went first; the race warning was never kept.
    EXPECT_NE(logger->Lines().front().find("map <\u200Bb>Bold<\u200B/b>"), std::string::npos);
    EXPECT_NE(logger->Lines().back().find("<color=white>[ObjectPlacementController] line 48"),
              std::string::npos);
    EXPECT_TRUE(std::regex_search(logger->Lines().back(),
                                  std::regex(R"(^\[\d\d:\d\d:\d\d\] <color=white>)")));

    // Hidden at first: lines wait for the panel to show.
    EXPECT_FALSE(logger->IsVisible());
    EXPECT_EQ(text->text, "");
    engine::Log::Error("Something broke");
    ExpectError("Something broke");
    EXPECT_NE(logger->Lines().back().find("<color=red>Something broke</color>"),
              std::string::npos);
    logger->ToggleDebugPanel();
    EXPECT_TRUE(logger->IsVisible());
    EXPECT_NE(text->text.find("Something broke"), std::string::npos);
    EXPECT_EQ(text->text.find("Bold"), std::string::npos);
    EXPECT_EQ(std::count(text->text.begin(), text->text.end(), '\n'), 49);
}

}  // namespace
}  // namespace editor_test
