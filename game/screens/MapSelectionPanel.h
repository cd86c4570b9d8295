// The main menu's list of the built-in maps: one entry per map in display order, the later maps
// locked until the player unlocks them, a locked map's unlock dialog (a rewarded video or coins),
// and loading the scene of an unlocked map the player picks. Rebuilt every time it opens.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/MapData.h"

namespace engine {
class Button;
class Template;
class Transform;
}  // namespace engine

class UnlockConfirmationPanelUI;

class MapSelectionPanel : public engine::Component {
    ENGINE_COMPONENT(MapSelectionPanel)

public:
    using MapData = Tovrik::Core::MapData;

    // Positions before this one are never locked.
    static constexpr std::size_t FIRST_LOCKABLE_POSITION = 6;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Transform> mapListContainer;
    engine::Ref<UnlockConfirmationPanelUI> unlockConfirmationPanel;
    // Its root carries a MapItemUI.
    const engine::Template* mapItemPrefab = nullptr;
    // In display order; nullptr is an empty slot, which still takes its position.
    std::vector<const MapData*> availableMaps;
    // Scene names of the maps that can be locked.
    std::vector<std::string> mapsRequiringUnlock;
    int mapUnlockCoinPrice = 1000;
    std::string unlockMapAdPlacement = "UnlockMapPlacement";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenPanel();
    void ClosePanel();
    void PopulateMapList();
    void RefreshMapList() { PopulateMapList(); }

    void OnMapSelected(const MapData* mapData, bool isLocked);
    void HandleUnlockActionCompleted(bool actionSuccess, const std::string& mapSceneToUnlock,
                                     bool wasAdWatched);
    void HandleMapUnlocked(const std::string& mapSceneName);

    // Whether the map at this position of the list shows locked now.
    bool IsLockedAt(std::size_t position, const std::string& sceneName) const;

    void Describe(nlohmann::json& out) const override;

private:
    void ShowUnlockDialog(const MapData& map);
    void WatchAdToUnlock(const std::string& scene);
    void PayToUnlock(const std::string& scene);
    void CloseUnlockDialog();

    engine::SubscriptionId _closeListener = 0;
    engine::SubscriptionId _unlockSubscription = 0;
};
