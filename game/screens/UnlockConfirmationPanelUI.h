// The dialog that unlocks a locked map: watch a rewarded video or pay the price in coins, or
// cancel. It pops in and out in real time. From the moment it starts to close, its buttons take
// no more presses and its actions are gone, so a second press never pays twice.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class UnlockConfirmationPanelUI : public engine::Component {
    ENGINE_COMPONENT(UnlockConfirmationPanelUI)

public:
    engine::Ref<engine::GameObject> mainPanel;          // this object when not set
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;  // on mainPanel, added when missing
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> unlockCoinPriceText;
    engine::Ref<engine::Button> watchAdButton;  // required
    engine::Ref<engine::Button> unlockWithCoinButton;
    engine::Ref<engine::Button> cancelButton;  // required
    float panelAppearDuration = 0.4f;
    engine::Ease panelAppearEase = engine::Ease::OutBack;
    float panelDisappearDuration = 0.3f;
    engine::Ease panelDisappearEase = engine::Ease::InBack;

    void Awake() override;
    void OnDestroy() override;

    // mapName is the display name the player reads.
    void ShowPanel(const std::string& mapName, const std::string& mapSceneName, int coinPrice,
                   std::function<void()> onWatchAd, std::function<void()> onUnlockWithCoin,
                   std::function<void()> onCancel);
    void AnimatePanelAppear();
    void AnimatePanelDisappear();
    void HidePanelAfterAction() { AnimatePanelDisappear(); }

    void OnWatchAdButtonClicked();
    void OnUnlockWithCoinButtonClicked();
    void OnCancelButtonClicked();

    void Describe(nlohmann::json& out) const override;

private:
    // The creation step's defaults and bindings; also run by the first ShowPanel when the
    // dialog's object started deactivated and has not had its creation step.
    void SetUp();
    void ClearActions();
    void SetTakesInput(bool takesInput);

    std::function<void()> _onWatchAdAction;
    std::function<void()> _onUnlockWithCoinAction;
    std::function<void()> _onCancelAction;
    engine::Sequence _panelAppearTween;
    bool _setUp = false;
    engine::SubscriptionId _watchListener = 0, _coinListener = 0, _cancelListener = 0;
};
