/*
 * Runs the map editor's scene: it wires the buttons, fills the palette, starts placements, and
 * saves, play-tests or clears the map. The map has no model of its own; it is the set of children
 * under mapObjectsContainer that PlacedObjects accepts, and saving, limit checks, validation and
 * clearing all read that set. A drag begins in BeginDragFromPalette and is carried on by
 * ObjectPlacementController. A save goes from the popup through the name checks to a file, a
 * play-test through the temporary map to another scene.
 */
#include "game/editor/MapEditorManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/editor/EditableObject.h"
#include "game/editor/InspectorPanel.h"
#include "game/editor/MapLoadItemUI.h"
#include "game/editor/ObjectIdentifier.h"
#include "game/editor/ObjectPlacementController.h"
#include "game/editor/PaletteItemUI.h"
#include "game/editor/PaletteManager.h"

using engine::Log;
using engine::Prefs;

namespace Tovrik::MapEditor {
namespace {

// Takes effect together with overrideSorting, which lets the popup's canvas sort by its own order.
constexpr int POPUP_SORTING_ORDER = 100;
constexpr double SAVE_NOTICE_SECONDS = 2.5;

void LoadScene(const std::string& name) {
    Log::Trace("[MapEditorManager] Loading scene: " + name);
    engine::Runtime::Current().scenes().LoadScene(name);
}

}  // namespace

PaletteManager* MapEditorManager::GetPaletteManager() const {
    return paletteManager.Get();
}

// A duplicate leaves before anything is wired, because its listeners would answer the same buttons
// and events a second time. The flag tells Start to stay quiet too.
void MapEditorManager::Awake() {
    if (!ClaimSceneInstance(*this)) {
        _duplicate = true;
        return;
    }
    Log::Trace("[MapEditorManager] Awake: MapEditorManager instance set.");
    UserMapStorage().RebuildMissingMapNames();
    WireButtons();
    // Not fatal here: the palette is still built, and saving and play-testing check the container
    // again and refuse without it.
    if (!mapObjectsContainer)
        Log::Error(
            "[MapEditorManager] MapObjectsContainer chưa được gán! Hãy tạo và gán nó.");
    // Both events are reached through static functions and connected under this pointer as the
    // key, which OnDestroy uses to disconnect them. Without that the lambdas could be called with
    // a manager that is gone.
    MapLoadItemUI::OnMapPlayRequested_ItemEvent().Connect(
        this, [this](const std::string& name) { PlayMapFromFile(name); });
    MapLoadItemUI::OnMapDeleteRequested_ItemEvent().Connect(
        this, [this](const std::string& name) { DeleteMapFile(name); });
    Log::Trace("[MapEditorManager] Building the palette...");
    BuildPaletteUI();
    Log::Trace("[MapEditorManager] Palette built.");
}

// Each missing button logs its own error and the rest are still wired, so one gap in the scene
// costs one function. The popup and the map list are also switched off here, so both start hidden
// whatever state the scene gave them.
void MapEditorManager::WireButtons() {
    const auto wire = [this](const engine::Ref<engine::Button>& button, const char* name,
                             void (MapEditorManager::*action)(), const char* missing) {
        if (engine::Button* b = button.Get()) {
            b->onClick.AddListener([this, action] { (this->*action)(); });
            Log::Trace("[MapEditorManager] {} wired.", name);
        } else {
            Log::Error(missing);
        }
    };
    wire(showSavePopupButton, "ShowSavePopupButton", &MapEditorManager::ShowSaveMapPopup,
         "[MapEditorManager] ShowSavePopupButton chưa được gán!");
    wire(confirmSaveMapButton, "ConfirmSaveMapButton", &MapEditorManager::AttemptSaveCurrentMap,
         "[MapEditorManager] ConfirmSaveMapButton chưa được gán!");
    wire(cancelSaveMapButton, "CancelSaveMapButton", &MapEditorManager::HideSaveMapPopup,
         "[MapEditorManager] CancelSaveMapButton chưa được gán!");
    if (engine::GameObject* popup = saveMapPopupObject.Get()) popup->SetActive(false);
    wire(showLoadMapPanelButton, "ShowLoadMapPanelButton", &MapEditorManager::ShowLoadMapPanel,
         "[MapEditorManager] ShowLoadMapPanelButton (nút LOAD MAP trên TopBar) chưa được gán!");
    wire(closeLoadMapPanelButton, "CloseLoadMapPanelButton", &MapEditorManager::HideLoadMapPanel,
         "[MapEditorManager] CloseLoadMapPanelButton chưa được gán!");
    if (engine::GameObject* list = loadMapPanelObject.Get()) {
        list->SetActive(false);
    } else {
        Log::Error("[MapEditorManager] LoadMapPanelObject (UserMapListPanel) chưa được gán!");
    }
    wire(playMapButton, "PlayMapButton", &MapEditorManager::PlayCurrentMap,
         "[MapEditorManager] PlayMapButton chưa được gán!");
    wire(backToMainMenuButton, "BackToMainMenuButton", &MapEditorManager::BackToMainMenu,
         "[MapEditorManager] BackToMainMenuButton chưa được gán!");
    wire(clearMapButton, "ClearMapButton", &MapEditorManager::ClearCurrentMapWithConfirmation,
         "[MapEditorManager] ClearMapButton (Btn_Delete) chưa được gán!");
}

void MapEditorManager::Start() {
    if (!_duplicate) DebugCanvasSettings();
}

// Also reached by a duplicate, which never connected; the key is its own pointer, so the live
// manager's connections stay.
void MapEditorManager::OnDestroy() {
    MapLoadItemUI::OnMapPlayRequested_ItemEvent().Disconnect(this);
    MapLoadItemUI::OnMapDeleteRequested_ItemEvent().Disconnect(this);
}

// Changes nothing: it logs how canvases, event systems and the popup's group are set, for tracing
// clicks that do not arrive.
void MapEditorManager::DebugCanvasSettings() const {
    const std::vector<engine::Canvas*> canvases = engine::Canvas::All();
    Log::Trace("[MapEditorManager] Canvases in scene: {}", canvases.size());
    for (const engine::Canvas* c : canvases)
        Log::Trace("[Canvas] {}: renderMode={}, sortingOrder={}, overrideSorting={}",
                   c->gameObject().name(), engine::RenderModeName(c->renderMode), c->sortingOrder,
                   c->overrideSorting);
    Log::Trace("[MapEditorManager] EventSystems in scene: {}", engine::EventSystem::count());
    const engine::GameObject* popup = saveMapPopupObject.Get();
    if (!popup) return;
    if (const auto* group = popup->GetComponent<engine::CanvasGroup>()) {
        Log::Trace("[SaveMapPopup] CanvasGroup interactable={}, blocksRaycasts={}, alpha={}",
                   group->interactable, group->blocksRaycasts, group->alpha);
    } else {
        Log::Trace("[SaveMapPopup] No CanvasGroup on the popup.");
    }
}

// Needs the catalog, the content parent and the item template; if one is missing it logs which and
// builds nothing.
void MapEditorManager::BuildPaletteUI() {
    Log::Trace("[MapEditorManager] BuildPaletteUI: catalog is {}.", catalog ? "set" : "missing");
    if (!catalog) {
        Log::Error("[MapEditorManager] Catalog is NULL! Cannot build palette UI.");
        return;
    }
    Log::Trace("[MapEditorManager] Catalog has {} entries.", catalog->entries.size());
    engine::Transform* content = paletteContent.Get();
    if (!content) {
        Log::Error("[MapEditorManager] PaletteContent is NULL! Cannot build palette UI.");
        return;
    }
    if (!paletteItemPrefab) {
        Log::Error("[MapEditorManager] PaletteItemPrefab is NULL! Cannot build palette UI.");
        return;
    }
    int made = 0;
    for (const PrefabCatalogEntry& row : catalog->entries) {
        // The try block sits inside the loop so that a row that throws is logged and the next rows
        // are still made. Only finished items are counted, so one failure among twelve rows ends
        // as 11/12 in the log.
        try {
            Log::Trace("[MapEditorManager] Palette row {}: {}", row.id,
                       row.prefab ? row.prefab->name() : "NULL");
            engine::GameObject* item = engine::Instantiate(*paletteItemPrefab, content);
            auto* ui = item->GetComponent<PaletteItemUI>();
            if (!ui) {
                Log::Error("[MapEditorManager] PaletteItemUI component not found on " +
                           paletteItemPrefab->name() + "!");
                continue;
            }
            ui->Init(row);
            ++made;
            Log::Trace("[MapEditorManager] Palette item {} made for {}", made, row.id);
        } catch (const std::exception& e) {
            Log::Error("[MapEditorManager] Error creating palette item for {}: {}", row.id,
                       e.what());
        }
    }
    Log::Trace("[MapEditorManager] BuildPaletteUI completed. Created {}/{} items successfully.",
               made, catalog->entries.size());
}

// Checks everything before the drag starts, so a refusal leaves the palette open and no ghost
// behind. A type unknown to the catalog is dropped silently; the other refusals are logged, and
// going over the limits is also shown to the player.
void MapEditorManager::BeginDragFromPalette(PrefabType id) {
    const PrefabCatalogEntry* row = catalog ? catalog->GetEntry(id) : nullptr;
    if (!row) return;
    // The ghost may wear the editor variant, but what Confirm builds is the gameplay template.
    if (!row->prefab) {
        Log::Error("[MapEditorManager] No gameplay template for {}; nothing to place.", id);
        return;
    }
    ObjectPlacementController* placement = placementController.Get();
    if (!placement) {
        Log::Error("[MapEditorManager] ObjectPlacementController is not assigned!");
        return;
    }
    // The limits are tested on the map as it would be after the placement. With 40 objects placed,
    // 3 of them squares, dragging another square tests 41 and 4, while any other type tests 41 and
    // 3.
    UserMapSize after = PlacedSize();
    ++after.objects;
    after.squares += IsSquare(id) ? 1 : 0;
    if (const std::string over = OverTheLimits(after); !over.empty()) {
        Log::Warning("[MapEditorManager] {} not placed: {}.", id, over);
        ShowRefusal("Cannot place it: " + over + ".");
        return;
    }
    // Empty text takes down the refusal of an earlier attempt.
    ShowRefusal("");
    // The id travels with the ghost, whose template may be the editor variant and so does not tell
    // which row was chosen.
    placement->StartDrag(row->variantForEditor ? *row->variantForEditor : *row->prefab, id);
    HidePalette();
}

void MapEditorManager::CancelPlacement() {
    if (ObjectPlacementController* placement = placementController.Get())
        placement->CancelCurrentPlacement();
}

// The inspector closes rather than switching its own object off, so that it still opens at the
// next placement.
void MapEditorManager::HideInspector() {
    engine::GameObject* panel = inspectorPanelObject.Get();
    if (!panel) return;
    // The object is switched off only when it carries no InspectorPanel that could close itself.
    if (auto* inspector = panel->GetComponent<InspectorPanel>()) {
        inspector->Close();
    } else {
        panel->SetActive(false);
    }
}

void MapEditorManager::HidePalette() {
    if (PaletteManager* palette = paletteManager.Get()) palette->Hide();
}

void MapEditorManager::SetFeedback(const std::string& text) {
    if (engine::Text* feedback = saveFeedbackText.Get()) feedback->text = text;
}

void MapEditorManager::ShowSaveNotice(const std::string& text) {
    engine::Text* notice = saveNoticeText.Get();
    if (!notice) return;
    notice->text = text;
    notice->gameObject().SetActive(true);
    // Stops the previous countdown so that each notice gets its full time. With saves at 0 and 2
    // seconds the second notice goes at 4.5; the first countdown would have hidden it at 2.5.
    StopRoutine(_noticeRoutine);
    _noticeRoutine = StartRoutine(HideSaveNoticeLater());
}

// In real time: the editor may run with the game's clock stopped.
engine::Routine MapEditorManager::HideSaveNoticeLater() {
    co_await engine::WaitRealSeconds(SAVE_NOTICE_SECONDS);
    // Resolved again after the wait, as the text may have been destroyed in the meantime.
    if (engine::Text* notice = saveNoticeText.Get()) notice->gameObject().SetActive(false);
}

// Shows the text, or hides the line when the text is empty. Without a label it does nothing, so
// callers log the reason themselves.
void MapEditorManager::ShowRefusal(const std::string& text) {
    engine::Text* label = refusalText.Get();
    if (!label) return;
    label->text = text;
    // The label sits on the line's ground, which shows only while there is something to say.
    engine::Transform* ground = label->transform().parent();
    (ground ? ground->gameObject() : label->gameObject()).SetActive(!text.empty());
}

void MapEditorManager::ShowSaveMapPopup() {
    Log::Trace("[MapEditorManager] ShowSaveMapPopup called.");
    if (ObjectPlacementController* placement = placementController.Get()) {
        Log::Trace("[MapEditorManager] Placement state: IsDragging={}, IsWaitingConfirm={}",
                   placement->IsDragging(), placement->IsWaitingConfirm());
        // An unconfirmed ghost is dropped before the popup opens, so no placement is left pending
        // while the map is being named.
        placement->CancelCurrentPlacement();
        Log::Trace("[MapEditorManager] After cancel: IsInPlacementMode={}",
                   placement->IsInPlacementMode());
    }
    HideInspector();
    engine::GameObject* popup = saveMapPopupObject.Get();
    if (!popup) {
        Log::Error("[MapEditorManager] SaveMapPopupObject is not assigned!");
        return;
    }
    // Must stay below the null check: this helper and the one it calls dereference the popup
    // without testing it.
    EnsurePopupInteractable();
    // What an earlier save said is old news for this one.
    SetFeedback("");
    popup->SetActive(true);
    // Started after the popup is activated, since the routine gives up when it finds the popup
    // inactive.
    if (mapNameInputField) StartRoutine(FocusInputFieldDelayed());
    Log::Trace("[MapEditorManager] SaveMapPopup shown and configured for interaction");
}

// Undoes whatever could keep the popup from taking input: its sort order, a group that blocks or
// fades it, buttons or a field left disabled, and siblings drawn over it. It runs at each opening,
// so earlier changes to these do not linger.
void MapEditorManager::EnsurePopupInteractable() {
    engine::GameObject& popup = *saveMapPopupObject.Get();
    EnsurePopupHasHighPriorityCanvas();
    if (auto* group = popup.GetComponent<engine::CanvasGroup>()) {
        group->interactable = true;
        group->blocksRaycasts = true;
        group->alpha = 1;
    }
    for (engine::Button* button : popup.GetComponentsInChildren<engine::Button>())
        button->interactable = true;
    if (engine::InputField* field = mapNameInputField.Get()) field->interactable = true;
    popup.transform().SetAsLastSibling();
}

// A canvas already on the popup only has its sorting changed. Otherwise one is added, with a
// raycaster beside it unless the popup has one, so that clicks can be found on the new canvas.
void MapEditorManager::EnsurePopupHasHighPriorityCanvas() {
    engine::GameObject& popup = *saveMapPopupObject.Get();
    if (auto* canvas = popup.GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = POPUP_SORTING_ORDER;
        return;
    }
    auto* canvas = popup.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = POPUP_SORTING_ORDER;
    if (!popup.GetComponent<engine::CanvasRaycaster>())
        popup.AddComponent<engine::CanvasRaycaster>();
    Log::Trace("[MapEditorManager] Added high-priority Canvas to SaveMapPopup");
}

// Focus is given two frame ends after the popup is shown. Popup and field are looked up after the
// waits, because either may have gone by then.
engine::Routine MapEditorManager::FocusInputFieldDelayed() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // The player may have closed the popup meanwhile: then the keyboard stays down.
    const engine::GameObject* popup = saveMapPopupObject.Get();
    engine::InputField* field = mapNameInputField.Get();
    if (!field || !popup || !popup->activeInHierarchy()) co_return;
    field->ActivateInputField();
    Log::Trace("[MapEditorManager] Map name input focused.");
}

void MapEditorManager::HideSaveMapPopup() {
    if (engine::GameObject* popup = saveMapPopupObject.Get()) popup->SetActive(false);
}

// Catches only a blank name, and treats a missing field the same way; SaveMapToFile applies the
// remaining name rules.
void MapEditorManager::AttemptSaveCurrentMap() {
    const engine::InputField* field = mapNameInputField.Get();
    if (!field || UserMapStorage::IsBlankName(field->text())) {
        Log::Error("Tên map không được để trống.");
        SetFeedback("Error: Map name cannot be empty!");
        return;
    }
    SaveMapToFile(field->text());
}

// Returns a different listed name whose sanitized form gives the same file, or an empty string
// when there is none. The same name is no clash, so a map can be saved again over its own file.
std::string MapEditorManager::ListedNameSharingFile(const std::string& mapName) const {
    const std::string file = UserMapStorage::SanitizeFileName(mapName);
    for (const std::string& listed : GetSavedMapNames())
        if (listed != mapName && UserMapStorage::SanitizeFileName(listed) == file) return listed;
    return {};
}

// The checks run before anything is written, and each failure returns with the popup still open
// and the reason in its feedback line.
void MapEditorManager::SaveMapToFile(const std::string& mapName) {
    if (!mapObjectsContainer) {
        Log::Error("MapObjectsContainer is null. Cannot save map.");
        SetFeedback("Error: Internal error (no container).");
        return;
    }
    if (const std::string why = UserMapStorage::CheckMapName(mapName); !why.empty()) {
        Log::Warning("[MapEditorManager] Map name '{}' refused: {}", mapName, why);
        SetFeedback("Error: " + why);
        return;
    }
    // Two listed names on one file would leave one of them pointing at the other's map.
    if (const std::string other = ListedNameSharingFile(mapName); !other.empty()) {
        Log::Warning("[MapEditorManager] Map '{}' would replace the file of map '{}'.", mapName,
                     other);
        SetFeedback("Error: This name would replace the saved map '" + other + "'.");
        return;
    }
    const UserMapStorage storage;
    const std::string path = storage.MapFilePath(mapName);
    // Captured at the moment of saving, so the file holds the objects as they stand now, including
    // edits made since they were placed.
    const UserMapData map = CaptureMap(mapName);
    // The write creates the folder too: either failure is reported the same way.
    if (const engine::FileResult<> written = storage.WriteMapFile(mapName, map); !written.Ok()) {
        Log::Error("Failed to save map '" + mapName + "' to " + path + ". Error: " +
                   written.error);
        SetFeedback("Error: Could not save map. See console.");
        return;
    }
    Log::Trace("Map '" + mapName + "' saved to " + path);
    const std::string saved = "Map '" + mapName + "' saved successfully!";
    SetFeedback(saved);
    // Listed only after the write has succeeded, so a failed save does not add a name without a
    // file.
    UserMapStorage::AddMapName(mapName);
    HideSaveMapPopup();
    // The popup carrying the feedback line has just been hidden, so the success is repeated in a
    // notice of its own.
    ShowSaveNotice(saved);
}

// The one definition of what belongs to the map: a direct child of the container that has both an
// ObjectIdentifier and an EditableObject. Callers rely on this and dereference the identifier
// without a test. A missing container gives an empty list.
std::vector<engine::GameObject*> MapEditorManager::PlacedObjects() const {
    std::vector<engine::GameObject*> placed;
    const engine::Transform* container = mapObjectsContainer.Get();
    if (!container) return placed;
    for (engine::Transform* child : container->children()) {
        engine::GameObject& go = child->gameObject();
        // A destroyed object can still be a child for a while; counting it would save it or use up
        // room under the limits.
        if (go.IsMarkedForDestroy()) continue;
        if (go.GetComponent<ObjectIdentifier>() && go.GetComponent<EditableObject>())
            placed.push_back(&go);
    }
    return placed;
}

// Objects are recorded in the container's child order. One without a SpriteRenderer on itself gets
// the default ColorBytes.
UserMapData MapEditorManager::CaptureMap(const std::string& mapName) const {
    UserMapData map{.mapName = mapName, .objects = {}};
    for (engine::GameObject* go : PlacedObjects()) {
        const auto* renderer = go->GetComponent<engine::SpriteRenderer>();
        const ColorBytes color = renderer ? ColorBytes::Capture(renderer->color) : ColorBytes{};
        map.objects.emplace_back(go->GetComponent<ObjectIdentifier>()->prefabID, go->transform(),
                                 color);
    }
    return map;
}

// Counts the same set that CaptureMap would save, so the limits at placement apply to the map as
// it would be written.
UserMapSize MapEditorManager::PlacedSize() const {
    const std::vector<engine::GameObject*> placed = PlacedObjects();
    const auto squares = std::count_if(placed.begin(), placed.end(), [](engine::GameObject* go) {
        return IsSquare(go->GetComponent<ObjectIdentifier>()->prefabID);
    });
    return {.objects = placed.size(), .squares = static_cast<std::size_t>(squares)};
}

// One square among the placed objects is enough; an empty map fails as well. Saving does not ask
// for this, so a map without a square can still be stored.
bool MapEditorManager::ValidateMapForPlay() const {
    const std::vector<engine::GameObject*> placed = PlacedObjects();
    const bool hasSquare = std::any_of(placed.begin(), placed.end(), [](engine::GameObject* go) {
        return IsSquare(go->GetComponent<ObjectIdentifier>()->prefabID);
    });
    if (!hasSquare) Log::Warning("[MapEditorManager] Map cần ít nhất 1 Square để chơi!");
    return hasSquare;
}

void MapEditorManager::PlayCurrentMap() {
    Log::Trace("[MapEditorManager] PlayCurrentMap called.");
    if (!mapObjectsContainer) {
        Log::Error("[MapEditorManager] MapObjectsContainer is null!");
        return;
    }
    if (!ValidateMapForPlay()) {
        Log::Warning("[MapEditorManager] Map validation failed!");
        return;
    }
    // The name is made from the clock, so a play-test needs no input from the player. It is not
    // added to the saved names.
    const UserMapData map = CaptureMap("TempMap_" + engine::DateTime::LocalTicksText());
    Log::Trace("[MapEditorManager] Play-testing the map with {} objects.", map.objects.size());
    // Stored before the scene is loaded, because the map exists here only as objects of the
    // editor's scene.
    UserMapStorage::SaveTempMapData(map);
    LoadScene(userMapGameplaySceneName);
}

// Asks the player nothing: once the checks pass, the objects are gone. Any pending placement is
// cancelled and the inspector closed first, so neither is left holding an object of the cleared
// map.
void MapEditorManager::ClearCurrentMapWithConfirmation() {
    Log::Trace("[MapEditorManager] ClearCurrentMapWithConfirmation called.");
    CancelPlacement();
    HideInspector();
    HidePalette();
    const engine::Transform* container = mapObjectsContainer.Get();
    if (!container || container->childCount() == 0) {
        Log::Trace("[MapEditorManager] No objects to clear");
        return;
    }
    // The container may hold children that are not map objects, so a child count above zero does
    // not yet mean there is something to clear.
    if (PlacedObjects().empty()) {
        Log::Trace("[MapEditorManager] No editable objects to clear");
        return;
    }
    ClearCurrentMap();
}

void MapEditorManager::ClearCurrentMap() {
    // Works on a list of its own, since destroying objects changes the container's children. The
    // list is reversed so that the last child comes first, and other children of the container are
    // left alone.
    std::vector<engine::GameObject*> placed = PlacedObjects();
    std::reverse(placed.begin(), placed.end());
    engine::DestroyImmediate(placed);
    Log::Trace("[MapEditorManager] Cleared {} map objects", placed.size());
}

// Nothing is captured on the way out, so changes not saved to a file are lost. The stored
// play-test map is deleted as well and the deletion flushed before the menu loads.
void MapEditorManager::BackToMainMenu() {
    Log::Trace("[MapEditorManager] BackToMainMenu called.");
    CancelPlacement();
    HideInspector();
    HideLoadMapPanel();
    HideSaveMapPopup();
    HidePalette();
    if (Prefs::HasKey(TEMP_USER_MAP_KEY)) {
        Prefs::DeleteKey(TEMP_USER_MAP_KEY);
        Prefs::Save();
        Log::Trace("[MapEditorManager] Cleared temporary map data before returning to MainMenu");
    }
    LoadScene(mainMenuSceneName);
}

}  // namespace Tovrik::MapEditor
