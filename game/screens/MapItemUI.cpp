/*
 * Fills one list entry and sends its clicks back to the panel that made it. Setup stores the map,
 * the panel and the lock state that the other methods read, so it has to run before a click can do
 * anything. The entry takes no decision itself: the panel chooses between loading and unlocking.
 */
#include "game/screens/MapItemUI.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/MapSelectionPanel.h"

using engine::Log;

// A null map is accepted: the name is empty, the thumbnail hidden, and a click only logs an error.
// The map is kept as a plain pointer, so it must outlive the entry.
void MapItemUI::Setup(const MapData* mapData, MapSelectionPanel* selectionPanel, bool isLocked) {
    _currentMapData = mapData;
    _mapSelectionPanel = selectionPanel;
    _isLocked = isLocked;
    const std::string& name = gameObject().name();
    Log::Trace("[MapItemUI] Setup {}: map '{}', locked {}.", name,
               mapData ? mapData->mapDisplayName : "", engine::BoolText(isLocked));

    if (!mapNameText) {
        Log::Error("[MapItemUI] mapNameText chưa được gán trên {}!", name);
    } else {
        mapNameText->text = mapData ? mapData->mapDisplayName : "";
        mapNameText->gameObject().SetActive(true);
    }
    if (!mapThumbnailImage) {
        Log::Error("[MapItemUI] mapThumbnailImage chưa được gán trên {}!", name);
    } else if (mapData && mapData->mapThumbnail) {
        // Thumbnails live for the whole run: the image only borrows it.
        mapThumbnailImage->sprite = engine::SpriteRef(engine::SpriteRef{}, mapData->mapThumbnail);
        mapThumbnailImage->gameObject().SetActive(true);
    } else {
        mapThumbnailImage->gameObject().SetActive(false);
    }
    if (!selectMapButton) {
        Log::Error("[MapItemUI] selectMapButton chưa được gán trên {}!", name);
    } else {
        // Cleared first, so that a second Setup does not make one click select twice.
        selectMapButton->onClick.RemoveAllListeners();
        selectMapButton->onClick.AddListener([this] { OnSelectButtonClicked(); });
    }
    UpdateLockStateUI();
}

void MapItemUI::UpdateLockStateUI() {
    if (lockOverlay)
        lockOverlay->SetActive(_isLocked);
    else
        Log::Warning("lockOverlay chưa được gán trên MapItemUI: " + gameObject().name());
    // White for an unlocked map undoes an earlier locked tint.
    const engine::Color tint = _isLocked ? lockedColor : engine::Color::White();
    if (itemBackgroundImage) itemBackgroundImage->color = tint;
    if (mapThumbnailImage) mapThumbnailImage->color = tint;
}

void MapItemUI::OnSelectButtonClicked() {
    if (!_currentMapData || !_mapSelectionPanel) {
        Log::Error("Không thể chọn map: MapData hoặc MapSelectionPanel là null.");
        return;
    }
    // Locked maps are reported too, since picking one is how the player reaches the unlock dialog.
    _mapSelectionPanel->OnMapSelected(_currentMapData, _isLocked);
}

void MapItemUI::Describe(nlohmann::json& out) const {
    out["map"] = _currentMapData ? _currentMapData->sceneToLoad : "";
    out["isLocked"] = _isLocked;
}
