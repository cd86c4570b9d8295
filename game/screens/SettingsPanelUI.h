// The settings panel: switches for collision sounds, sound effects and vibration, each written to
// its owner the moment it changes; a button that places a confirmation for resetting progress,
// one that opens the privacy (consent) dialog again, and one that closes the panel. Opening the
// panel shows the stored settings without writing any of them.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Template;
class Toggle;
}  // namespace engine

class SettingsPanelUI : public engine::Component {
    ENGINE_COMPONENT(SettingsPanelUI)

public:
    // The game has no music: this switch turns the squares' collision sounds on and off.
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> sfxToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Button> resetProgressButton;
    engine::Ref<engine::Button> privacySettingsButton;
    engine::Ref<engine::Button> closeButton;
    // Its root carries a ResetProgressPanelUI.
    const engine::Template* resetProgressPanelPrefab = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenPanel();
    void ClosePanel();
    void LoadAndApplySettings();

    void OnCollisionSfxToggleChanged(bool isOn);
    void OnSfxToggleChanged(bool isOn);
    void OnVibrationToggleChanged(bool isOn);
    void OnResetProgressClicked();
    void OnPrivacySettingsClicked();

    void Describe(nlohmann::json& out) const override;

private:
    void Unbind();

    bool _isInitializingToggles = false;
    engine::SubscriptionId _musicListener = 0, _sfxListener = 0, _vibrationListener = 0;
    engine::SubscriptionId _resetListener = 0, _privacyListener = 0, _closeListener = 0;
};
