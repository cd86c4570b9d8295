// The saved-map list of the editor's manager: opening and filling it, and playing and deleting
// the maps its rows name.
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/MapLoadItemUI.h"

using engine::Log;

namespace Tovrik::MapEditor {
namespace {

// Counted by WaitRealSeconds from the end of the frame that rebuilt the rows, so the list stays
// held slightly longer than 0.3 s after the delete itself.
constexpr double LIST_HOLD_SECONDS = 0.3;

}  // namespace

// The list is rebuilt on each opening, so names saved or removed since the last one are picked up.
// Without a panel nothing is built.
void MapEditorManager::ShowLoadMapPanel() {
    Log::Trace("[MapEditorManager] ShowLoadMapPanel called.");
    engine::GameObject* panel = loadMapPanelObject.Get();
    if (!panel) {
        Log::Error("[MapEditorManager] LoadMapPanelObject is null!");
        return;
    }
    panel->SetActive(true);
    PopulateMapList();
    Log::Trace("[MapEditorManager] Saved-map list shown.");
}

void MapEditorManager::HideLoadMapPanel() {
    if (engine::GameObject* panel = loadMapPanelObject.Get()) panel->SetActive(false);
}

// Starts from nothing each time: old rows are hidden and marked for destruction, then one row is
// made per stored name, in the order storage returns them. With no names the list simply stays
// empty. Both opening the panel and deleting a map come through here.
void MapEditorManager::PopulateMapList() {
    engine::Transform* content = mapListContentContainer.Get();
    // Checked before any row is touched, so a missing reference leaves the old rows in place.
    if (!content || !mapLoadItemPrefab) {
        Log::Error(
            "[MapEditorManager] MapListContentContainer hoặc MapLoadItemPrefab chưa được gán. "
            "Không thể populate danh sách map.");
        return;
    }
    // Out of sight at once, gone at the end of the frame: the row whose button asked for this
    // is still running its click.
    for (engine::Transform* row : content->children()) {
        row->gameObject().SetActive(false);
        engine::Destroy(&row->gameObject());
    }
    const std::vector<std::string> names = GetSavedMapNames();
    if (names.empty()) {
        Log::Trace("[MapEditorManager] Không tìm thấy map nào đã lưu.");
        return;
    }
    for (const std::string& name : names) {
        engine::GameObject* row = engine::Instantiate(*mapLoadItemPrefab, content);
        // A row without the component stays in the list without the name and click handlers Init
        // would give it; the loop goes on with the next name.
        if (auto* ui = row->GetComponent<MapLoadItemUI>()) {
            ui->Init(name, this);
        } else {
            Log::Error("[MapEditorManager] MapLoadItemUI component not found on " +
                       mapLoadItemPrefab->name() + "!");
        }
    }
}

// The rows only: the panel's close button stays in reach.
void MapEditorManager::HoldListAfterDelete() {
    engine::Transform* rows = mapListContentContainer.Get();
    if (!rows) return;
    auto* group = rows->gameObject().GetComponent<engine::CanvasGroup>();
    // The group sits on the container, not on a row, so it outlives each rebuild and is reused by
    // the next hold.
    if (!group) group = rows->gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    // An earlier release must not cut this hold short: if a new hold began 0.2 s into an old one,
    // the old routine would free the rows about 0.1 s later.
    StopRoutine(_listHoldRoutine);
    _listHoldRoutine = StartRoutine(ReleaseListLater());
}

engine::Routine MapEditorManager::ReleaseListLater() {
    co_await engine::EndOfFrame();  // the rebuilt rows are on the screen
    co_await engine::WaitRealSeconds(LIST_HOLD_SECONDS);
    // Looked up afresh, because the container or its group may have gone during the wait.
    if (engine::Transform* rows = mapListContentContainer.Get())
        if (auto* group = rows->gameObject().GetComponent<engine::CanvasGroup>())
            group->interactable = true;
}

// Takes a saved name through file text, length check, parse and map size check to the temporary
// slot, then loads the gameplay scene. Each failure returns before the slot is written, so its
// earlier contents and the open panel stay as they were. Only a too-large map is also reported on
// the feedback line; the other failures just go to the log.
void MapEditorManager::PlayMapFromFile(const std::string& mapName) {
    if (!mapObjectsContainer) {
        Log::Error("[MapEditorManager] MapObjectsContainer is null. Cannot load map.");
        return;
    }
    const UserMapStorage storage;
    const std::string path = storage.MapFilePath(mapName);
    if (!storage.MapFileExists(mapName)) {
        Log::Error("[MapEditorManager] Map file not found: " + path);
        return;
    }
    const engine::FileResult<std::string> text = storage.ReadMapFile(mapName);
    if (!text.Ok()) {
        Log::Error("[MapEditorManager] Failed to load map '" + mapName + "' from " + path +
                   ". Error: " + text.error);
        return;
    }
    const auto refuseTooLarge = [&](const std::string& over) {
        Log::Error("[MapEditorManager] Map '" + mapName + "' is too large to play: " + over + ".");
        ShowRefusal("Too large to play: " + over + ".");
    };
    // Measured before parsing, so an overlong text costs no parse. An empty result means the text
    // is within the limit.
    if (const std::string over = OverTheTextLimit(text.value.size()); !over.empty())
        return refuseTooLarge(over);
    const UserMapParseResult parsed = UserMapData::FromJson(text.value);
    if (!parsed.HoldsMap()) {
        if (parsed.kind == UserMapTextKind::NotJson) {
            Log::Error("[MapEditorManager] Failed to load map '" + mapName + "' from " + path +
                       ". Error: " + parsed.error);
        } else {
            Log::Error("[MapEditorManager] Failed to parse map data from: " + path);
        }
        return;
    }
    // A text within the length limit can still describe a map over the size limits, so the parsed
    // map is measured as well.
    if (const std::string over = OverTheLimits(SizeOf(parsed.map)); !over.empty())
        return refuseTooLarge(over);
    // Written before the scene load is requested, so the data is in place when the gameplay scene
    // starts.
    UserMapStorage::SaveTempMapData(parsed.map);
    Log::Trace("[MapEditorManager] Saved map '" + mapName + "' as temporary data for gameplay");
    HideLoadMapPanel();
    Log::Trace("[MapEditorManager] Loading scene: " + userMapGameplaySceneName);
    engine::Runtime::Current().scenes().LoadScene(userMapGameplaySceneName);
}

// The file goes first and the name second: if the file can't be deleted, the early return keeps
// the name listed and the player can try again. A file that is already missing only gives a
// warning, and the name is still removed, so a stale entry can be cleared.
void MapEditorManager::DeleteMapFile(const std::string& mapName) {
    const UserMapStorage storage;
    const std::string path = storage.MapFilePath(mapName);
    try {
        // Another listed name may share the file; its map stays until that name goes too.
        const bool shared = !ListedNameSharingFile(mapName).empty();
        // Say names A and B lead to one file. Deleting A removes just the name, as B is still
        // listed; deleting B then finds no other name and removes the file.
        if (shared) {
            Log::Trace("[MapEditorManager] Map file kept for another listed map: " + path);
        } else if (storage.MapFileExists(mapName)) {
            if (const engine::FileResult<> gone = storage.DeleteMapFile(mapName); !gone.Ok()) {
                Log::Error("[MapEditorManager] Failed to delete map '" + mapName +
                           "'. Error: " + gone.error);
                return;
            }
            Log::Trace("[MapEditorManager] Successfully deleted map file: " + path);
        } else {
            Log::Warning("[MapEditorManager] Map file not found for deletion: " + path);
        }
        // Must come before PopulateMapList, which reads the stored names again and would otherwise
        // give the deleted map a new row.
        RemoveMapName(mapName);
        PopulateMapList();
        HoldListAfterDelete();
        Log::Trace("[MapEditorManager] Map '" + mapName + "' deleted successfully");
    } catch (const std::exception& e) {
        Log::Error("[MapEditorManager] Failed to delete map '" + mapName + "'. Error: " +
                   e.what());
    }
}

}  // namespace Tovrik::MapEditor
