/*
 * Builds the map list and turns a pick into a scene load or an unlock dialog. Entries are created
 * with their lock state and report clicks to OnMapSelected. A finished video or a coin payment
 * ends in HandleUnlockActionCompleted, which records a success in PlayerData and closes the
 * dialog. The list is not changed there: PlayerData's unlock event does that by rebuilding it.
 */
#include "game/screens/MapSelectionPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "game/screens/MapItemUI.h"
#include "game/screens/UnlockConfirmationPanelUI.h"
#include "game/services/AdManager.h"

using engine::Log;
using Tovrik::Core::PlayerData;

void MapSelectionPanel::Awake() {
    if (closeButton)
        _closeListener = closeButton->onClick.AddListener([this] { ClosePanel(); });
    else
        Log::Error("CloseButton chưa được gán trong MapSelectionPanel!");
    if (unlockConfirmationPanel)
        unlockConfirmationPanel->gameObject().SetActive(false);
    else
        Log::Error("UnlockConfirmationPanelUI chưa được gán trong MapSelectionPanel!");
}

// Listens for unlocks only while the panel is enabled. Nothing is missed in between, because
// enabling rebuilds the list from the current profile.
void MapSelectionPanel::OnEnable() {
    _unlockSubscription = PlayerData::OnMapUnlockedEvent.Connect(
        this, [this](const std::string& scene) { HandleMapUnlocked(scene); });
    // Checked here as well, so that enabling an unassigned panel does not log the errors of
    // PopulateMapList.
    if (mapListContainer && mapItemPrefab) PopulateMapList();
}

// The menu opens with the list hidden.
void MapSelectionPanel::Start() {
    gameObject().SetActive(false);
}

void MapSelectionPanel::OnDisable() {
    // The event is static and can outlive this panel, so the subscription must not be left behind.
    PlayerData::OnMapUnlockedEvent.Disconnect(_unlockSubscription);
}

void MapSelectionPanel::OnDestroy() {
    // Removes just the listener added in Awake, leaving others on the button in place.
    if (closeButton) closeButton->onClick.RemoveListener(_closeListener);
}

void MapSelectionPanel::OpenPanel() {
    gameObject().SetActive(true);
}

void MapSelectionPanel::ClosePanel() {
    gameObject().SetActive(false);
    Log::Info("MapSelectionPanel closed.");
}

// A map is locked only if its position is lockable, its scene is listed in mapsRequiringUnlock and
// the profile has not unlocked it. Positions count from 0, so the seventh slot is the first that
// can lock, and a listed map in the fourth slot is still open.
bool MapSelectionPanel::IsLockedAt(std::size_t position, const std::string& sceneName) const {
    if (position < FIRST_LOCKABLE_POSITION) return false;
    if (std::find(mapsRequiringUnlock.begin(), mapsRequiringUnlock.end(), sceneName) ==
        mapsRequiringUnlock.end())
        return false;
    const PlayerData* player = PlayerData::Instance();
    // Without a profile there is no proof of an unlock, so the map counts as locked.
    return !player || !player->IsMapUnlocked(sceneName);
}

// Throws away the old entries and creates new ones, which makes it suitable for refreshing as well
// as for the first fill.
void MapSelectionPanel::PopulateMapList() {
    if (!mapItemPrefab) {
        Log::Error("mapItemPrefab chưa được gán!");
        return;
    }
    if (!mapListContainer) {
        Log::Error("mapListContainer chưa được gán!");
        return;
    }
    // Gone from the list at once; destroyed at the end of the frame.
    const std::vector<engine::Transform*> entries = mapListContainer->children();
    for (engine::Transform* entry : entries) {
        entry->gameObject().SetActive(false);
        engine::Destroy(&entry->gameObject());
    }
    // Checked after the clearing, so an empty set of maps also empties the list on screen.
    if (availableMaps.empty()) {
        Log::Warning("Không có map nào trong availableMaps.");
        return;
    }
    for (std::size_t i = 0; i < availableMaps.size(); ++i) {
        const MapData* map = availableMaps[i];
        if (!map) continue;
        engine::GameObject* entry = engine::Instantiate(*mapItemPrefab, mapListContainer.Get());
        entry->SetName("MapItem_" + map->sceneToLoad);
        auto* item = entry->GetComponent<MapItemUI>();
        if (!item) {
            Log::Error("Prefab {} không có component MapItemUI!", mapItemPrefab->name());
            continue;
        }
        // Passes the slot's index, not the number of entries made so far, so an empty slot does
        // not move later maps to an earlier position.
        item->Setup(map, this, IsLockedAt(i, map->sceneToLoad));
    }
}

// The lock state is the one the entry was built with; the rebuild after an unlock keeps it
// current.
void MapSelectionPanel::OnMapSelected(const MapData* mapData, bool isLocked) {
    if (!mapData) {
        Log::Error("MapData được chọn là null!");
        return;
    }
    if (isLocked) {
        ShowUnlockDialog(*mapData);
        return;
    }
    Log::Trace("MapSelectionPanel: Map '" + mapData->mapDisplayName +
               "' selected. Loading scene: " + mapData->sceneToLoad);
    if (mapData->sceneToLoad.empty()) {
        Log::Error("SceneToLoad cho map '" + mapData->mapDisplayName + "' (" + mapData->assetName +
                   ") chưa được cài đặt!");
        return;
    }
    engine::Runtime::Current().scenes().LoadScene(mapData->sceneToLoad);
}

void MapSelectionPanel::ShowUnlockDialog(const MapData& map) {
    if (!unlockConfirmationPanel) {
        Log::Error("UnlockConfirmationPanelUI chưa được gán!");
        return;
    }
    // The callbacks run later, so they hold their own copy of the name and do not depend on the
    // map's data.
    const std::string scene = map.sceneToLoad;
    unlockConfirmationPanel->ShowPanel(
        map.mapDisplayName, scene, mapUnlockCoinPrice, [this, scene] { WatchAdToUnlock(scene); },
        [this, scene] { PayToUnlock(scene); },
        [] { Log::Trace("User cancelled unlock map action."); });
}

void MapSelectionPanel::WatchAdToUnlock(const std::string& scene) {
    AdManager* ads = AdManager::Instance();
    // Asked at the moment of the choice, because a video that was ready when the dialog opened may
    // no longer be.
    if (!ads || !ads->IsSDKInitialized() || !ads->IsRewardedVideoReady(unlockMapAdPlacement)) {
        Log::Warning("AdManager not ready or Rewarded video not available for placement: " +
                     unlockMapAdPlacement);
        CloseUnlockDialog();
        return;
    }
    ads->ShowRewardedVideo(
        unlockMapAdPlacement,
        [this, scene](bool success) { HandleUnlockActionCompleted(success, scene, true); }, this);
}

void MapSelectionPanel::PayToUnlock(const std::string& scene) {
    PlayerData* player = PlayerData::Instance();
    // A video may have unlocked it while the dialog was closing: never charge for it then.
    if (player && player->IsMapUnlocked(scene)) return;
    // Payment comes first, and the unlock follows only if SpendCoins reports success. A missing
    // profile counts as not paid.
    const bool paid = player && player->SpendCoins(mapUnlockCoinPrice);
    if (!paid) Log::Warning("Not enough coins to unlock map or PlayerData instance is null.");
    HandleUnlockActionCompleted(paid, scene, false);
}

void MapSelectionPanel::CloseUnlockDialog() {
    // A dialog that is already inactive is not animated out again.
    if (unlockConfirmationPanel && unlockConfirmationPanel->gameObject().activeSelf())
        unlockConfirmationPanel->AnimatePanelDisappear();
}

// Common end of both ways to unlock. How the player paid affects only the log text, not the
// unlock.
void MapSelectionPanel::HandleUnlockActionCompleted(bool actionSuccess,
                                                    const std::string& mapSceneToUnlock,
                                                    bool wasAdWatched) {
    if (actionSuccess) {
        Log::Info("Unlock action successful for map: " + mapSceneToUnlock + " (via " +
                  (wasAdWatched ? "Ad" : "Coin") + "). Unlocking map...");
        if (PlayerData* player = PlayerData::Instance()) player->UnlockMap(mapSceneToUnlock);
    } else if (wasAdWatched) {
        Log::Warning("Ad not completed for map: " + mapSceneToUnlock + ". Map remains locked.");
    } else {
        Log::Warning("Could not unlock map " + mapSceneToUnlock +
                     " with coins (not enough or other issue).");
    }
    // Runs after a failure too, so the player has to pick the map again for another try.
    CloseUnlockDialog();
}

void MapSelectionPanel::HandleMapUnlocked(const std::string&) {
    // The name is not needed: each entry's lock state is worked out afresh during the rebuild.
    PopulateMapList();
}

void MapSelectionPanel::Describe(nlohmann::json& out) const {
    out["maps"] = availableMaps.size();
    out["price"] = mapUnlockCoinPrice;
}
