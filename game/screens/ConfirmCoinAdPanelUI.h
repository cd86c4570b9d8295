// The in-race screen's small dialog that offers coins for watching a video. It knows nothing of
// ads or coins: it shows the texts, runs the caller's action for the button pressed and animates
// itself in and out. It runs in real time, so it works while the race is paused or over.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ConfirmCoinAdPanelUI : public engine::Component {
    ENGINE_COMPONENT(ConfirmCoinAdPanelUI)

public:
    static constexpr const char* DEFAULT_TITLE = "Watch Ad for Coins?";
    static constexpr const char* MESSAGE_FORMAT =
        "Watch a short video to earn <color=#FFD700><b>{0}</b></color> coins!";
    static constexpr const char* DEFAULT_INFO = "Make sure your internet connection is stable.";

    engine::Ref<engine::GameObject> mainPanel;          // hidden at creation
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;  // the panel's own, added when missing
    engine::Ref<engine::Text> titleText;                // the three labels are optional
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Button> watchAdButton;  // both buttons are required
    engine::Ref<engine::Button> declineButton;
    engine::Ref<engine::RectTransform> iconBoxRectTransform;  // pulses while open; optional
    float panelAppearDuration = 0.4f;
    engine::Ease panelAppearEase = engine::Ease::OutBack;
    float panelDisappearDuration = 0.3f;
    engine::Ease panelDisappearEase = engine::Ease::InBack;
    float iconBoxPulseScale = 1.1f;
    float iconBoxPulseDuration = 0.5f;  // one stroke, out or back
    engine::Ease iconBoxPulseEase = engine::Ease::InOutSine;

    void Awake() override;
    void OnDestroy() override;

    // Fills the texts (empty custom texts take the defaults), keeps the two actions until the
    // dialog has disappeared, and plays the appear animation.
    void ShowPanel(int rewardAmount, std::function<void()> onConfirm,
                   std::function<void()> onDecline = {}, const std::string& customTitle = "",
                   const std::string& customInfo = "");
    // Whether ShowPanel brings the dialog up: its panel, fade group and both buttons are there.
    bool CanShow() const;
    bool IsShown() const;

    void Describe(nlohmann::json& out) const override;

private:
    void OnWatchAdButtonClicked();
    void OnDeclineButtonClicked();
    void PlayAppear();
    void PlayDisappear();
    void StartIconPulse();
    void StopIconPulse();

    std::function<void()> _onConfirmAction;
    std::function<void()> _onDeclineAction;
    engine::Tween _iconBoxPulseTween;
    engine::Sequence _panelAppearTween;  // the appear or the disappear: a new one cancels the other
    bool _wired = false;
    engine::SubscriptionId _watchListener = 0;
    engine::SubscriptionId _declineListener = 0;
};
