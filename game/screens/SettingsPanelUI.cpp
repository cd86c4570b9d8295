/*
 * Shows the stored settings on three toggles, passes a flipped toggle on to AudioManager or
 * PlayerData, and opens the reset and privacy dialogs. Each time the panel is enabled it first
 * loads the values and then binds its listeners; disabling removes them again. A flag shared by
 * the loader and the toggle handlers keeps values that are being loaded from being written back.
 * The reset dialog receives a pointer to this panel, through which a confirmed reset closes the
 * panel as well.
 */
#include "game/screens/SettingsPanelUI.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerData.h"
#include "game/screens/ResetProgressPanelUI.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"

using engine::Log;
using Tovrik::Core::PlayerData;

void SettingsPanelUI::Awake() {
    if (!musicToggle || !sfxToggle || !vibrationToggle || !resetProgressButton ||
        !privacySettingsButton || !closeButton)
        Log::Error("[SettingsPanelUI] Một hoặc nhiều UI elements chính chưa được gán!");
    if (!resetProgressPanelPrefab)
        Log::Error("[SettingsPanelUI] resetProgressPanelPrefab chưa được gán!");
}

void SettingsPanelUI::OnEnable() {
    // Loaded before the listeners are added, so filling the toggles here reaches no handler.
    LoadAndApplySettings();
    if (musicToggle)
        _musicListener = musicToggle->onValueChanged.AddListener(
            [this](bool on) { OnCollisionSfxToggleChanged(on); });
    if (sfxToggle)
        _sfxListener =
            sfxToggle->onValueChanged.AddListener([this](bool on) { OnSfxToggleChanged(on); });
    if (vibrationToggle)
        _vibrationListener = vibrationToggle->onValueChanged.AddListener(
            [this](bool on) { OnVibrationToggleChanged(on); });
    if (resetProgressButton)
        _resetListener =
            resetProgressButton->onClick.AddListener([this] { OnResetProgressClicked(); });
    if (privacySettingsButton)
        _privacyListener =
            privacySettingsButton->onClick.AddListener([this] { OnPrivacySettingsClicked(); });
    if (closeButton) _closeListener = closeButton->onClick.AddListener([this] { ClosePanel(); });
}

void SettingsPanelUI::OnDisable() {
    Unbind();
}

// Mirrors OnEnable: a listener added there needs its removal here, or each reopening of the panel
// would add one more call per press.
void SettingsPanelUI::Unbind() {
    if (musicToggle) musicToggle->onValueChanged.RemoveListener(_musicListener);
    if (sfxToggle) sfxToggle->onValueChanged.RemoveListener(_sfxListener);
    if (vibrationToggle) vibrationToggle->onValueChanged.RemoveListener(_vibrationListener);
    if (resetProgressButton) resetProgressButton->onClick.RemoveListener(_resetListener);
    if (privacySettingsButton) privacySettingsButton->onClick.RemoveListener(_privacyListener);
    if (closeButton) closeButton->onClick.RemoveListener(_closeListener);
}

void SettingsPanelUI::OpenPanel() {
    gameObject().SetActive(true);
}

// Besides the close button, the reset dialog calls this after confirm. The object is only
// deactivated, so OpenPanel can show it again.
void SettingsPanelUI::ClosePanel() {
    Log::Info("[SettingsPanelUI] Close button clicked. Panel hiding.");
    gameObject().SetActive(false);
}

void SettingsPanelUI::LoadAndApplySettings() {
    // This method is public and may run while the listeners are bound; the flag makes the three
    // toggle handlers return at once until all values are in place.
    _isInitializingToggles = true;
    AudioManager* audio = AudioManager::Instance();
    if (musicToggle) {
        // Without an AudioManager the switch shows on, the same fallback the other two toggles
        // use.
        musicToggle->SetIsOn(audio ? audio->IsCollisionSfxOn() : true);
        if (!audio)
            Log::Warning(
                "[SettingsPanelUI] AudioManager.Instance is null. Cannot load collision sfx "
                "setting.");
    }
    if (sfxToggle) {
        sfxToggle->SetIsOn(audio ? audio->IsSfxOn() : true);
        if (!audio)
            Log::Warning(
                "[SettingsPanelUI] AudioManager.Instance is null. Cannot load SFX setting.");
    }
    if (vibrationToggle) {
        PlayerData* player = PlayerData::Instance();
        // Vibration is kept by PlayerData, so it loads even when the AudioManager is missing.
        vibrationToggle->SetIsOn(player ? player->IsVibrationEnabled() : true);
        if (!player)
            Log::Warning(
                "[SettingsPanelUI] PlayerData.Instance is null. Cannot load vibration setting.");
    }
    _isInitializingToggles = false;
}

void SettingsPanelUI::OnCollisionSfxToggleChanged(bool isOn) {
    if (_isInitializingToggles) return;
    Log::Trace("[SettingsPanelUI] Collision SFX Toggle changed: {}", engine::BoolText(isOn));
    // Without an AudioManager the change is dropped: the toggle has moved, but nothing is stored
    // and the next load sets it afresh.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetCollisionSfxActive(isOn);
}

void SettingsPanelUI::OnSfxToggleChanged(bool isOn) {
    if (_isInitializingToggles) return;
    Log::Trace("[SettingsPanelUI] SFX Toggle changed: {}", engine::BoolText(isOn));
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSfxActive(isOn);
}

void SettingsPanelUI::OnVibrationToggleChanged(bool isOn) {
    if (_isInitializingToggles) return;
    Log::Trace("[SettingsPanelUI] Vibration Toggle changed: {}", engine::BoolText(isOn));
    if (PlayerData* player = PlayerData::Instance()) player->SetVibrationEnabled(isOn);
}

void SettingsPanelUI::OnResetProgressClicked() {
    Log::Info("[SettingsPanelUI] Reset Progress button clicked. Opening confirmation panel.");
    if (!resetProgressPanelPrefab) {
        Log::Error("[SettingsPanelUI] resetProgressPanelPrefab chưa được gán!");
        return;
    }
    // The dialog becomes a sibling of this panel, not a child, so it does not depend on this
    // panel's object staying active.
    engine::Transform* parent = transform().parent();
    if (!parent) {
        Log::Error("[SettingsPanelUI] Không tìm thấy parent cho ResetProgressPanel!");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*resetProgressPanelPrefab, parent);
    auto* dialog = copy->GetComponent<ResetProgressPanelUI>();
    if (!dialog) {
        Log::Error("[SettingsPanelUI] Không tìm thấy component ResetProgressPanelUI trên prefab!");
        // The copy already hangs under the parent by now, so a prefab without the component must
        // not leave it behind.
        engine::Destroy(copy);
        return;
    }
    copy->SetActive(true);
    // Moves the dialog to the end of the parent's children, after this panel.
    copy->transform().SetAsLastSibling();
    // Gives the dialog the panel to close on confirm; with no reference it logs a warning and
    // closes only itself.
    dialog->SetSettingsPanelReference(this);
}

void SettingsPanelUI::OnPrivacySettingsClicked() {
    Log::Info("[SettingsPanelUI] Privacy Settings button clicked.");
    // Sent by this button, not when the panel opens.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogSettingsOpened();
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->ShowConsentDialogFromSettings();
    else
        Log::Error(
            "[SettingsPanelUI] ConsentManager.Instance is null. Cannot show privacy settings.");
}

void SettingsPanelUI::Describe(nlohmann::json& out) const {
    out["initializingToggles"] = _isInitializingToggles;
}
