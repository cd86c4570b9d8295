/*
 * Builds the map editor's scene in code: the backdrop world first, then an empty container and the
 * managers, then the panels. One GameObject carries both the placement controller and the manager.
 * The manager is given the catalogue, the controller and the container before any panel builder
 * receives it.
 */
#include "content/editor/MapEditorScene.h"

#include "content/editor/Catalogue.h"
#include "content/editor/EditorPanels.h"
#include "content/maps/UserMapGameplay.h"
#include "content/race/RaceScene.h"
#include "content/race/RaceTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/editor/EdgeWallController.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/ObjectPlacementController.h"

namespace content {

using engine::GameObject;
using Tovrik::MapEditor::MapEditorManager;

namespace {

void BuildWorld() {
    BuildRaceCamera();
    BuildBackdrop();
    auto* frame = GameObject::Create("FrameWalls")
                      ->AddComponent<Tovrik::MapEditor::EdgeWallController>();
    // Vertical and horizontal walls point at the same shared race template, so a change to that
    // template affects both.
    frame->wallVerticalPrefab = &RaceTemplates::Get().wall;
    frame->wallHorizontalPrefab = &RaceTemplates::Get().wall;
}

}  // namespace

void BuildMapEditorScene() {
    BuildWorld();
    GameObject* container = GameObject::Create("MapObjectsContainer");

    GameObject* managers = GameObject::Create("MapEditorManager");
    auto* placement = managers->AddComponent<Tovrik::MapEditor::ObjectPlacementController>();
    // Built before the manager, whose creation step fills the palette.
    GameObject* canvas = engine::CreateCanvas("EditorCanvas");
    auto* editor = managers->AddComponent<MapEditorManager>();
    editor->catalog = &Catalogue();
    editor->placementController = placement;
    editor->mapObjectsContainer = &container->transform();
    editor->userMapGameplaySceneName = kUserMapGameplay;

    engine::Transform& ui = canvas->transform();
    editor::BuildPalette(ui, *editor);
    // The controller keeps the address of the bar that BuildTopBar returns, so the bar must stay
    // alive for as long as the controller uses it.
    placement->coveringBars = {&editor::BuildTopBar(ui, *editor)};
    editor::BuildInspector(ui, *editor);
    editor::BuildSavedMapList(ui, *editor);
    editor::BuildRefusalLine(ui, *editor);
    editor::BuildSavePopup(ui, *editor);
}

}  // namespace content
