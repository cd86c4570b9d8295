// The main menu: the coin balance, kept current while the menu is up, and the buttons that open
// the map list and the settings and load the map editor. It shows no advert of any kind.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class MapSelectionPanel;
class SettingsPanelUI;

class MainMenuController : public engine::Component {
    ENGINE_COMPONENT(MainMenuController)

public:
    engine::Ref<MapSelectionPanel> mapSelectionPanel;
    engine::Ref<SettingsPanelUI> settingsPanel;
    engine::Ref<engine::Text> coinsDisplayText;
    std::string mapEditorSceneName = "MapEditorScene";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Bound to the menu's buttons in the scene.
    void OnSelectMapButtonPressed();
    void OnSettingsButtonPressed();
    void OnMapEditorButtonPressed();

    // The profile's balance changed.
    void UpdateCoinsDisplay(int newAmount);
};
