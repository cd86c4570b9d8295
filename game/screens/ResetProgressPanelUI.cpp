/*
 * Binds a dialog's confirm and cancel buttons while the object is enabled and unbinds them when it
 * is disabled. Both handlers hide the dialog by deactivating its object; confirm first resets the
 * player's progress and afterwards closes the settings panel handed in through
 * SetSettingsPanelReference. A missing button, player or panel is logged, and the steps that do
 * not need it still run.
 */
#include "game/screens/ResetProgressPanelUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "game/screens/SettingsPanelUI.h"

using engine::Log;
using Tovrik::Core::PlayerData;

void ResetProgressPanelUI::Awake() {
    if (!confirmButton || !cancelButton)
        Log::Error("[ResetProgressPanelUI] ConfirmButton hoặc CancelButton chưa được gán!");
}

void ResetProgressPanelUI::OnEnable() {
    if (confirmButton)
        _confirmListener = confirmButton->onClick.AddListener([this] { OnConfirmClicked(); });
    if (cancelButton)
        _cancelListener = cancelButton->onClick.AddListener([this] { OnCancelClicked(); });
}

// Each listener goes by the id stored when it was added, so showing the dialog again does not
// leave two bindings on one button.
void ResetProgressPanelUI::OnDisable() {
    if (confirmButton) confirmButton->onClick.RemoveListener(_confirmListener);
    if (cancelButton) cancelButton->onClick.RemoveListener(_cancelListener);
}

void ResetProgressPanelUI::OnConfirmClicked() {
    Log::Info("[ResetProgressPanelUI] Confirm Reset Progress clicked.");
    if (PlayerData* player = PlayerData::Instance()) {
        player->ResetGameProgress();
        Log::Info("[ResetProgressPanelUI] PlayerData.Instance.ResetGameProgress() called.");
    } else {
        Log::Error("[ResetProgressPanelUI] PlayerData.Instance is null. Cannot reset progress.");
    }
    // Reached after a failed reset too, so the dialog closes whether or not a player was found.
    gameObject().SetActive(false);
    if (SettingsPanelUI* settings = settingsPanelToClose.Get()) {
        settings->ClosePanel();
        Log::Info("[ResetProgressPanelUI] settingsPanelToClose.ClosePanel() called.");
    } else {
        Log::Warning(
            "[ResetProgressPanelUI] settingsPanelToClose is not assigned. SettingsPanel might "
            "remain open.");
    }
}

void ResetProgressPanelUI::OnCancelClicked() {
    Log::Info("[ResetProgressPanelUI] Cancel Reset Progress clicked.");
    gameObject().SetActive(false);
}

void ResetProgressPanelUI::SetSettingsPanelReference(SettingsPanelUI* settingsPanel) {
    settingsPanelToClose = settingsPanel;
}
