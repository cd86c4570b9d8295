/*
 * Ties the menu's buttons and coin text to the rest of the game. Awake publishes the button
 * handlers by name, and while the menu is enabled it follows PlayerData's coin signal. The
 * handlers open a panel or load a scene, and check their panel reference first.
 */
#include "game/screens/MainMenuController.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/screens/CoinAmountText.h"
#include "game/screens/MapSelectionPanel.h"
#include "game/screens/SettingsPanelUI.h"

using engine::Log;
using Tovrik::Core::PlayerData;

void MainMenuController::Awake() {
    // The strings are the names the scene's buttons are bound by, so renaming a method must not
    // change them.
    PublishAction("OnSelectMapButtonPressed", [this] { OnSelectMapButtonPressed(); });
    PublishAction("OnSettingsButtonPressed", [this] { OnSettingsButtonPressed(); });
    PublishAction("OnMapEditorButtonPressed", [this] { OnMapEditorButtonPressed(); });
}

void MainMenuController::OnEnable() {
    // The race keeps the screen awake; the menu lets it sleep again.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    PlayerData* player = PlayerData::Instance();
    if (!player) {
        Log::Error(
            "[MainMenuController] PlayerData.Instance is null. Cannot update coins display or "
            "listen to changes.");
        // Nothing is subscribed on this path, so the placeholder stays until the menu is enabled
        // again with a profile present.
        if (coinsDisplayText) coinsDisplayText->text = "N/A";
        return;
    }
    // The signal reports later changes only, so the current balance is written once by hand.
    // Connecting under this object lets OnDisable disconnect it.
    player->OnCoinsChanged.Connect(this, [this](int coins) { UpdateCoinsDisplay(coins); });
    UpdateCoinsDisplay(player->CurrentCoins());
}

// Only reports missing references early; the code that uses them checks again.
void MainMenuController::Start() {
    if (!mapSelectionPanel) Log::Error("MapSelectionPanel chưa được gán trong MainMenuController!");
    if (!coinsDisplayText) Log::Error("CoinsDisplayText chưa được gán trong MainMenuController!");
    if (!settingsPanel) Log::Error("SettingsPanel chưa được gán trong MainMenuController!");
}

void MainMenuController::OnDisable() {
    // The profile may be gone already when the menu is disabled.
    if (PlayerData* player = PlayerData::Instance()) player->OnCoinsChanged.Disconnect(this);
}

void MainMenuController::OnSelectMapButtonPressed() {
    if (!mapSelectionPanel) {
        Log::Error("Không thể mở MapSelectionPanel vì nó chưa được gán.");
        return;
    }
    mapSelectionPanel->OpenPanel();
    Log::Info("Select Map button pressed, opening MapSelectionPanel.");
}

void MainMenuController::OnSettingsButtonPressed() {
    if (!settingsPanel) {
        Log::Error("Không thể mở SettingsPanel vì nó chưa được gán.");
        return;
    }
    settingsPanel->OpenPanel();
    Log::Info("Settings button pressed, opening SettingsPanel.");
}

void MainMenuController::OnMapEditorButtonPressed() {
    Log::Info("Map Editor button pressed, loading MapEditorScene.");
    engine::Runtime::Current().scenes().LoadScene(mapEditorSceneName);
}

void MainMenuController::UpdateCoinsDisplay(int newAmount) {
    if (coinsDisplayText) coinsDisplayText->text = FormatCoinAmount(newAmount);
}
