// The screen over every race scene: before the race the start panel with its pulsing start
// button and the button that opens the betting panel; throughout, the coin balance and the pause
// button. It hides the start panel the moment the race starts, and lends its coin display to
// the victory panel as the target of the coins won. One per race scene, not kept across loads.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/SceneSingleton.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Template;
class Text;
}  // namespace engine

class BettingPanel;
class ConfirmCoinAdPanelUI;
class PauseMenu;

class MapUIController : public engine::Component,
                        public Tovrik::Core::SceneSingleton<MapUIController> {
    ENGINE_COMPONENT(MapUIController)

public:
    engine::Ref<engine::GameObject> uiStartPanel;
    engine::Ref<engine::Button> startRaceButton;
    engine::Ref<engine::Button> openBettingButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> playerCoinsText;
    engine::Ref<engine::Button> coinAdsButton;
    engine::Ref<BettingPanel> bettingPanel;
    // A component implementing PauseMenu.
    engine::Ref<engine::Component> pauseMenuPanel;
    // The whole coin display (icon and text): where flying coins land.
    engine::Ref<engine::RectTransform> coinDisplayTargetRect;
    float pulseScale = 1.05f;
    float pulseDuration = 0.8f;  // one half of the pulse

    // The low-coin boost: below 500 coins, while a video is ready, a pulsing button offers coins
    // for a video; it goes away from 1,000 coins on or when no video is ready. The button, the
    // dialog, the coin flight and the count-up run in real time, so they work while the time
    // scale is 0.
    float coinAdsButtonAppearDuration = 0.5f;
    engine::Ease coinAdsButtonAppearEase = engine::Ease::OutBack;
    float pulseTargetScale = 1.1f;
    float pulseSingleDuration = 0.4f;
    engine::Ease pulseEase = engine::Ease::InOutSine;
    static constexpr int SHOW_REWARD_AD_THRESHOLD = 500;
    static constexpr int HIDE_REWARD_AD_THRESHOLD = 1000;
    int coinRewardAmount = 500;
    static constexpr const char* COIN_REWARD_PLACEMENT = "InGame_LowCoinBoost_Rewarded";
    engine::Ref<ConfirmCoinAdPanelUI> confirmCoinAdPanel;
    const engine::Template* animatedCoinPrefab = nullptr;
    int numberOfCoinsToAnimateForReward = 10;
    float rewardedCoinAnimationDuration = 0.7f;
    float rewardedCoinSpawnInterval = 0.04f;  // real seconds
    const engine::AudioClip* coinFlySoundForReward = nullptr;
    const engine::AudioClip* coinCollectSoundForReward = nullptr;
    float rewardedCoinTargetSpread = 25;
    float rewardedNumberCountingDuration = 0.6f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnStartRaceClicked();
    void OnOpenBettingClicked();
    void OnPauseClicked();
    void OnResumeClicked();
    // A second start entry for scene wiring: silent without a race.
    void OnStartRaceButtonPressed();
    void OnPlayerCoinsChanged(int newBalance);
    void HandleActualRaceStart();
    void HideStartUI();
    void UpdateCoinsDisplay();
    engine::RectTransform* GetMainCoinDisplayTargetRect() const;
    engine::Text* GetMainPlayerCoinsText() const { return playerCoinsText.Get(); }

    void UpdateCoinAdsButtonVisibility();
    void AnimateButton(engine::Button& button, bool show);
    void StartCoinAdsPulseAnimation(engine::Button& button);
    void OnRewardedVideoAvailabilityChanged(bool available);
    void OnCoinAdsButtonClicked();
    void OnRewardedVideoAdClosed(bool hasEarnedReward);
    engine::Routine AnimateRewardedCoinsToTarget(int amountWon, int balanceBefore);
    engine::Routine AnimateCoinDisplayCount(int startAmount, int endAmount, float duration);
    const std::vector<engine::Ref<engine::GameObject>>& ActiveRewardedCoins() const {
        return _activeRewardedCoins;
    }

    void Describe(nlohmann::json& out) const override;

private:
    PauseMenu* PausePanel() const;
    void CheckReferences() const;
    void StartStartButtonPulse();
    void DestroyRewardedCoins();

    engine::Tween _startButtonTween;
    engine::Tween _coinAdsButtonTween;
    // A button shrinking away is on its way out, though still shown with a scale.
    bool _coinAdsButtonHiding = false;
    engine::Tween _coinAdsPulseTween;
    bool _isWatchingCoinAd = false;
    std::vector<engine::Ref<engine::GameObject>> _activeRewardedCoins;
    bool _shouldUpdateCoinAdsButtonAfterAnimation = false;
    bool _duplicate = false;
    engine::SubscriptionId _startListener = 0;
    engine::SubscriptionId _openBettingListener = 0;
    engine::SubscriptionId _pauseListener = 0;
    engine::SubscriptionId _coinAdsListener = 0;
    engine::SubscriptionId _raceStartSubscription = 0;
};
