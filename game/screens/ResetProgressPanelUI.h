// The confirmation before progress is reset: confirm resets the profile and closes both this
// dialog and the settings panel that placed it; cancel closes only the dialog.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

class SettingsPanelUI;

class ResetProgressPanelUI : public engine::Component {
    ENGINE_COMPONENT(ResetProgressPanelUI)

public:
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<SettingsPanelUI> settingsPanelToClose;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConfirmClicked();
    void OnCancelClicked();
    void SetSettingsPanelReference(SettingsPanelUI* settingsPanel);

private:
    engine::SubscriptionId _confirmListener = 0, _cancelListener = 0;
};
