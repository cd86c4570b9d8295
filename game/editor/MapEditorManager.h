// The controller of the editor scene: it wires the editor's buttons, builds the palette from the
// catalogue, starts a placement drag when a palette item is pressed, runs the save popup, lists,
// plays and deletes saved maps, play-tests the map being edited by handing its JSON text to the
// user-map race, clears the map and returns to the main menu. It keeps no map of its own: the
// map being edited is the set of placed objects under its map container.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/SceneSingleton.h"
#include "game/maps/PrefabCatalogSO.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapSizeLimits.h"
#include "game/maps/UserMapStorage.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace Tovrik::MapEditor {

class ObjectPlacementController;
class PaletteManager;

class MapEditorManager : public engine::Component,
                         public Tovrik::Core::SceneSingleton<MapEditorManager> {
    ENGINE_COMPONENT(MapEditorManager)

public:
    static constexpr const char* USER_MAP_NAMES_KEY = UserMapStorage::USER_MAP_NAMES_KEY;
    static constexpr const char* TEMP_USER_MAP_KEY = UserMapStorage::TEMP_USER_MAP_KEY;

    const PrefabCatalogSO* catalog = nullptr;
    engine::Ref<engine::Transform> paletteContent;
    const engine::Template* paletteItemPrefab = nullptr;  // carries a PaletteItemUI
    engine::Ref<ObjectPlacementController> placementController;
    engine::Ref<PaletteManager> paletteManager;
    engine::Ref<engine::Transform> mapObjectsContainer;
    engine::Ref<engine::GameObject> inspectorPanelObject;
    engine::Ref<engine::Button> showSavePopupButton;
    engine::Ref<engine::GameObject> saveMapPopupObject;
    engine::Ref<engine::InputField> mapNameInputField;
    engine::Ref<engine::Button> confirmSaveMapButton;
    engine::Ref<engine::Button> cancelSaveMapButton;
    engine::Ref<engine::Text> saveFeedbackText;
    // Over the map, for a moment after a save: the popup, and its feedback line, have closed.
    engine::Ref<engine::Text> saveNoticeText;
    engine::Ref<engine::Button> showLoadMapPanelButton;
    engine::Ref<engine::GameObject> loadMapPanelObject;
    engine::Ref<engine::Transform> mapListContentContainer;
    const engine::Template* mapLoadItemPrefab = nullptr;  // carries a MapLoadItemUI
    engine::Ref<engine::Button> closeLoadMapPanelButton;
    engine::Ref<engine::Button> playMapButton;
    std::string userMapGameplaySceneName = "UserMapGameplay";
    engine::Ref<engine::Button> backToMainMenuButton;
    std::string mainMenuSceneName = "MainMenu";
    engine::Ref<engine::Button> clearMapButton;
    // The editor's feedback line over the map, for what it refuses outside the save popup; its
    // parent, the line's ground, is hidden while it has nothing to say.
    engine::Ref<engine::Text> refusalText;

    const PrefabCatalogSO* Catalog() const { return catalog; }
    PaletteManager* GetPaletteManager() const;
    engine::Transform* MapObjectsContainer() const { return mapObjectsContainer.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSaveMapPopup();
    void HideSaveMapPopup();
    void ShowLoadMapPanel();
    void HideLoadMapPanel();
    void PlayCurrentMap();
    void ClearCurrentMapWithConfirmation();
    void BackToMainMenu();
    void BeginDragFromPalette(PrefabType id);
    static std::vector<std::string> GetSavedMapNames() {
        return UserMapStorage::GetSavedMapNames();
    }
    static bool RemoveMapName(const std::string& name) {
        return UserMapStorage::RemoveMapName(name);
    }

    // The map being edited: the placed objects in placement order.
    UserMapData CaptureMap(const std::string& mapName) const;

private:
    void AttemptSaveCurrentMap();
    void SaveMapToFile(const std::string& mapName);
    void PlayMapFromFile(const std::string& mapName);
    void DeleteMapFile(const std::string& mapName);
    void PopulateMapList();
    void BuildPaletteUI();
    bool ValidateMapForPlay() const;
    void ClearCurrentMap();
    void EnsurePopupInteractable();
    void EnsurePopupHasHighPriorityCanvas();
    engine::Routine FocusInputFieldDelayed();
    void DebugCanvasSettings() const;

    void WireButtons();
    void CancelPlacement();
    void HideInspector();
    void HidePalette();
    void SetFeedback(const std::string& text);
    void ShowSaveNotice(const std::string& text);
    engine::Routine HideSaveNoticeLater();
    // After a delete the rows move up under the finger: they take no press until the rebuilt
    // rows have been seen for a moment.
    void HoldListAfterDelete();
    engine::Routine ReleaseListLater();
    // Shows the reason on the feedback line over the map; empty hides the line.
    void ShowRefusal(const std::string& text);
    UserMapSize PlacedSize() const;
    // Another listed map whose name shares this name's file, or empty.
    std::string ListedNameSharingFile(const std::string& mapName) const;
    std::vector<engine::GameObject*> PlacedObjects() const;

    bool _duplicate = false;
    engine::RoutineHandle _noticeRoutine;
    engine::RoutineHandle _listHoldRoutine;
};

}  // namespace Tovrik::MapEditor
