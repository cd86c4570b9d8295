// The daily reward, offered once per run of the app on the main menu when the profile says a
// claim is open: the streak day and that day's coins from the reward table, claimed plain, claimed
// doubled after a rewarded video, or skipped for this run. It gives the ad service a few seconds
// to start first, animates the panel and its x2 button, and reports analytics events. A
// long-lived manager; its panel lives on a canvas under its own object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/core/LongLivedSingleton.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class DailyRewardManager : public engine::Component,
                           public Tovrik::Core::LongLivedSingleton<DailyRewardManager> {
    ENGINE_COMPONENT(DailyRewardManager)

public:
    // The scene the panel shows over.
    static constexpr const char* MENU_SCENE = "MainMenu";
    // How long the ad service is given to start before the panel comes without it.
    static constexpr float AD_SDK_WAIT_LIMIT = 7.0f;

    // Coins for streak day 1, 2, ...; a day past the end gets the last entry.
    std::vector<int> rewardTable{500, 600, 700, 850, 1000, 1200, 2500};
    engine::Ref<engine::GameObject> dailyRewardPanelObject;
    // On the panel: presses are refused from the first answer until the panel is hidden.
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> claimX2Button;
    engine::Ref<engine::GameObject> adNotReadyIndicator;
    engine::Ref<engine::Transform> panelContentTransform;
    engine::Ref<engine::Transform> rewardItemTransform;
    engine::Ref<engine::Transform> claimX2ButtonTransform;
    engine::Ref<engine::CanvasGroup> claimX2ButtonCanvasGroup;
    float panelAppearDuration = 0.5f;
    engine::Ease panelAppearEase = engine::Ease::OutBack;
    float panelDisappearDuration = 0.3f;
    engine::Ease panelDisappearEase = engine::Ease::InBack;
    float itemPunchScale = 1.1f;
    float itemPunchDuration = 0.3f;
    float x2ButtonFloatAmplitude = 10;
    float x2ButtonFloatDuration = 2;
    float x2ButtonPulseScale = 1.15f;
    float x2ButtonPulseDuration = 1.5f;
    float x2ButtonRotationAngle = 5;
    float x2ButtonRotationDuration = 3;
    engine::Color x2ButtonGlowColor{1, 235.0f / 255, 4.0f / 255, 1};
    float x2ButtonGlowDuration = 2;
    bool enableX2ButtonEffects = true;
    float additionalDisplayDelay = 0;
    // Developer switch: show at once on every run, without the eligibility and once-per-run checks.
    bool enableTesting = false;

    // The streak day a claim today makes: the stored streak + 1 after a claim yesterday, else 1.
    static int StreakDayFor(int storedStreak, const std::string& lastClaimISO, engine::Date today);
    // The coins of that day; the table must not be empty.
    static int RewardForDay(const std::vector<int>& table, int day);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPanelIfEligible();
    void ProcessClaim(bool isDoubled);
    void AttemptClaimX2();
    void SkipDailyReward();
    void HidePanelWithAnimation();
    void UpdateX2ButtonState();
    void OnRewardedAdAvailabilityChangedHandler(bool isAvailable);
    void PlayX2ButtonClickEffect();
    void PlayX2ButtonDisabledEffect();
    void PlayX2ButtonEnabledEffect();
    void StartX2ButtonEffects();
    void StartShineEffectPure();
    void StopX2ButtonEffects();

    bool PanelShownThisSession() const { return _panelShownThisSession; }
    int CurrentCalculatedReward() const { return _currentCalculatedReward; }

    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine ShowPanelAfterAdInitAttempt();
    bool PanelOpen() const;
    // Refuses the panel's presses until it is shown again.
    void StopAcceptingPresses();
    void SendEvent(const std::string& name, int streakDay, const char* key = "streak_day") const;

    bool _duplicate = false;
    bool _panelShownThisSession = false;
    int _currentCalculatedReward = 0;
    engine::Sequence _panelAnimSequence;
    engine::Sequence _x2ButtonEffectSequence;
    engine::Vec3 _originalX2ButtonPosition;
    engine::Vec3 _originalX2ButtonScale{1, 1, 1};
    float _originalX2ButtonRotation = 0;  // about z, the only axis a screen turns on
    engine::Ref<engine::Image> _x2ButtonImage;
    engine::Color _originalX2ButtonColor = engine::Color::White();
};
