// The game's ad service: starts the ad-mediation SDK once the player's consent is settled,
// offers rewarded videos by placement with a close callback that says whether the reward was
// earned, and tells the screens when the SDK has started and when a video becomes available.
// Banners and interstitials are never shown.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/LongLivedSingleton.h"

namespace engine::ads {
struct AdInfo;
struct AdError;
struct Placement;
}  // namespace engine::ads

class AdManager : public engine::Component, public Tovrik::Core::LongLivedSingleton<AdManager> {
    ENGINE_COMPONENT(AdManager)

public:
    static constexpr const char* DEFAULT_REWARDED_PLACEMENT = "DefaultRewardedVideo";
    static constexpr float REWARDED_READY_CACHE_DURATION = 2.0f;

    // The SDK application keys of each build: settings, never logged or shown.
    std::string androidAppKey;
    std::string iosAppKey;
    bool enableTestMode = true;

    // Raised once, when the SDK has reported that its start is complete.
    inline static engine::RunSignal<> OnSDKInitializedEvent;
    // True when a rewarded video became available, false when none is.
    inline static engine::RunSignal<bool> OnRewardedAdAvailabilityChanged;
    // Never raised by this service; kept for screens that subscribe to it.
    inline static engine::RunSignal<bool> OnRewardedVideoAvailabilityChangedEvent;

    // Called once with true only when the reward was earned before the video closed.
    using ClosedCallback = std::function<void(bool)>;

    bool IsSDKInitialized() const { return _isSDKInitialized; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void InitializeAdSdk();
    void LoadRewardedVideo();
    // No placement: any; the answer is reused for a short while whatever the placement.
    bool IsRewardedVideoReady(const std::optional<std::string>& placementName = std::nullopt);
    // No placement shows the default one. When an owner is given and it is gone by the time the
    // video ends (its screen was unloaded), the callback is not called.
    void ShowRewardedVideo(const std::optional<std::string>& placementName = std::nullopt,
                           ClosedCallback onAdClosedCallback = {},
                           const engine::Object* owner = nullptr);

    // Banners and interstitials: nothing is shown or requested.
    void LoadAndShowBanner(const std::optional<std::string>& placementName = std::nullopt);
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    bool IsInterstitialAdReady() const { return false; }
    void ShowInterstitial(const std::optional<std::string>& placementName,
                          const std::function<void()>& onAdClosedCallback = {});

    void Describe(nlohmann::json& out) const override;

private:
    static bool IsValidAppKey(const std::string& key);
    void OnConsentCompleted(bool adsConsent);
    void EnsureConsentApplied();
    void OnSdkInitializationCompleted();
    void RegisterRewardedVideoCallbacks();
    void UnregisterSdkCallbacks();
    void CallPendingCallback(bool rewarded);

    void RewardedVideoOnAdOpenedEvent(const engine::ads::AdInfo& info);
    void RewardedVideoOnAdClosedEvent(const engine::ads::AdInfo& info);
    void RewardedVideoOnAdAvailable(const engine::ads::AdInfo& info);
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdRewardedEvent(const engine::ads::Placement& placement,
                                        const engine::ads::AdInfo& info);
    void RewardedVideoOnAdShowFailedEvent(const engine::ads::AdError& error,
                                          const engine::ads::AdInfo& info);
    void RewardedVideoOnAdClickedEvent(const engine::ads::Placement& placement,
                                       const engine::ads::AdInfo& info);

    std::string appKey;
    bool _isSDKInitialized = false;
    bool _sdkStartRequested = false;
    engine::SubscriptionId _consentSubscription = 0;

    ClosedCallback _onRewardedVideoClosedAction;
    engine::ObjectId _callbackOwner;  // none: the callback has no owner to outlive
    bool _rewardUser = false;
    std::string _currentRewardedVideoPlacement;
    float _lastRewardedReadyCheckTime = -100.0f;
    bool _cachedRewardedReadyState = false;
};
