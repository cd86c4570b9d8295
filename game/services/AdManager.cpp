/*
 * Runs rewarded video ads on top of the mediation SDK, from consent through start-up to telling
 * the caller whether a reward was earned. Start waits for the consent answers if need be,
 * InitializeAdSdk passes them on and starts the SDK, and its completion event connects the video
 * events and loads the first video. A show request stores one callback with its owner; the SDK's
 * close or failure event later answers it and loads the next video. Only one request can be
 * pending, and every answer to it goes through CallPendingCallback. Until the SDK has reported
 * completion, loading, readiness checks and showing are refused.
 */
#include "game/services/AdManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/AdMediation.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/ConsentToSdk.h"

using engine::Log;
using engine::ads::AdError;
using engine::ads::AdInfo;
using engine::ads::AdMediation;
using engine::ads::Placement;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Real time, so the readiness cache also expires while the game's time scale is 0.
float RealNow() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

}  // namespace

// Rejects an empty key, the unsupported-platform marker and any text that contains "YOUR_", such
// as an unfilled "YOUR_APP_KEY". It checks only for these and does not tell whether the SDK will
// accept the key.
bool AdManager::IsValidAppKey(const std::string& key) {
    return !key.empty() && key.find("YOUR_") == std::string::npos && key != "UNSUPPORTED_PLATFORM";
}

void AdManager::Awake() {
    // A second manager that fails to claim the instance stops here, and Start and
    // OnApplicationPause turn it away as well.
    if (!ClaimInstance(*this)) return;
    appKey = androidAppKey;
    if (!IsValidAppKey(appKey))
        Log::Error(
            "AdManager: App Key chưa được thiết lập hoặc nền tảng không được hỗ trợ. Hãy thiết "
            "lập App Key trong cài đặt của AdManager.");
}

// Chooses when the SDK starts: at once if consent is already settled or there is no
// ConsentManager, otherwise when the consent event arrives. An invalid key ends it here, so the
// SDK is never started with one.
void AdManager::Start() {
    if (Instance() != this) return;
    if (!IsValidAppKey(appKey)) {
        Log::Error("AdManager: Không thể khởi tạo SDK - App Key không hợp lệ.");
        return;
    }
    if (_isSDKInitialized) return;
    ConsentManager* consent = ConsentManager::Instance();
    if (!consent) {
        Log::Warning(
            "AdManager: Không tìm thấy ConsentManager. SDK sẽ khởi tạo mà không chờ consent.");
        InitializeAdSdk();
        return;
    }
    if (!consent->IsConsentProcessCompleted()) {
        Log::Info("AdManager: Waiting for consent process to complete...");
        // The handle is kept so that the subscription can be dropped after the first answer or
        // when this object is destroyed.
        _consentSubscription = consent->OnConsentCompleted.Connect(
            this, [this](bool ads) { OnConsentCompleted(ads); });
        return;
    }
    InitializeAdSdk();
}

// Reacts to one answer only: it drops its subscription and sets the handle to 0, which OnDestroy
// reads as nothing left to disconnect. The flag is only logged here; the answers reach the SDK
// through EnsureConsentApplied at the latest.
void AdManager::OnConsentCompleted(bool adsConsent) {
    Log::Info("AdManager: Consent process completed. Ads consent: {}", TrueFalse(adsConsent));
    if (ConsentManager* consent = ConsentManager::Instance())
        consent->OnConsentCompleted.Disconnect(_consentSubscription);
    _consentSubscription = 0;
    InitializeAdSdk();
}

// Does nothing if the SDK already holds the consent answers, so it never overwrites them.
void AdManager::EnsureConsentApplied() {
    if (AdMediation::Consent()) return;
    // The answers did not reach the SDK (no consent manager, or it ran before this service
    // existed): the SDK never starts without them.
    ConsentManager* consent = ConsentManager::Instance();
    const bool ads = consent && consent->GetAdsConsent();
    const bool analytics = consent && consent->GetAnalyticsConsent();
    Log::Trace("AdManager: Áp dụng consent trước khi khởi tạo SDK. Ads consent: {}",
               TrueFalse(ads));
    // Without a ConsentManager this passes ads = false and analytics = true; with one, both values
    // are the player's answers.
    PassConsentToAdSdk(ads, consent ? analytics : true);
}

// Asks for the SDK to start, at most once. Two flags are needed because the start is asynchronous:
// _sdkStartRequested blocks a second request while the first is still running, and
// _isSDKInitialized is set only on completion. Consent has to be applied before Init.
void AdManager::InitializeAdSdk() {
    if (_isSDKInitialized || _sdkStartRequested) return;
    _sdkStartRequested = true;
    EnsureConsentApplied();
    Log::Trace("AdManager: Bắt đầu khởi tạo SDK...");
    if (enableTestMode) {
        Log::Warning("AdManager: Chế độ Test đang BẬT.");
        AdMediation::SetAdaptersDebug(true);
    }
    // Connected before Init, so the completion cannot be missed even if it is reported at once.
    AdMediation::OnInitializationCompleted().Connect(this,
                                                     [this] { OnSdkInitializationCompleted(); });
    AdMediation::Init(appKey, {engine::ads::AdUnit::RewardedVideo});
}

// The order matters: LoadRewardedVideo refuses to run until the flag is set, the video events must
// be connected before the first load can report a result, and listeners are told last, when the
// service is ready for use.
void AdManager::OnSdkInitializationCompleted() {
    Log::Trace("AdManager: SDK đã khởi tạo xong.");
    _isSDKInitialized = true;
    RegisterRewardedVideoCallbacks();
    LoadRewardedVideo();
    OnSDKInitializedEvent.Raise();
}

// Connects each video event with this object as the key. A new connection here needs its
// counterpart in UnregisterSdkCallbacks, because the lambdas capture this and must not be called
// after the object is gone.
void AdManager::RegisterRewardedVideoCallbacks() {
    AdMediation::RewardedVideoOnAdOpenedEvent().Connect(
        this, [this](const AdInfo& i) { RewardedVideoOnAdOpenedEvent(i); });
    AdMediation::RewardedVideoOnAdClosedEvent().Connect(
        this, [this](const AdInfo& i) { RewardedVideoOnAdClosedEvent(i); });
    AdMediation::RewardedVideoOnAdAvailableEvent().Connect(
        this, [this](const AdInfo& i) { RewardedVideoOnAdAvailable(i); });
    AdMediation::RewardedVideoOnAdUnavailableEvent().Connect(
        this, [this] { RewardedVideoOnAdUnavailable(); });
    AdMediation::RewardedVideoOnAdRewardedEvent().Connect(
        this,
        [this](const Placement& p, const AdInfo& i) { RewardedVideoOnAdRewardedEvent(p, i); });
    AdMediation::RewardedVideoOnAdShowFailedEvent().Connect(
        this,
        [this](const AdError& e, const AdInfo& i) { RewardedVideoOnAdShowFailedEvent(e, i); });
    AdMediation::RewardedVideoOnAdClickedEvent().Connect(
        this, [this](const Placement& p, const AdInfo& i) { RewardedVideoOnAdClickedEvent(p, i); });
}

void AdManager::UnregisterSdkCallbacks() {
    AdMediation::OnInitializationCompleted().Disconnect(this);
    AdMediation::RewardedVideoOnAdOpenedEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdClosedEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdAvailableEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdUnavailableEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdRewardedEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdShowFailedEvent().Disconnect(this);
    AdMediation::RewardedVideoOnAdClickedEvent().Disconnect(this);
}

// The SDK's events are reached through static functions and can outlive this object, so they are
// disconnected here. The consent subscription is still open only if the answer never came.
void AdManager::OnDestroy() {
    UnregisterSdkCallbacks();
    if (ConsentManager* consent = ConsentManager::Instance(); consent && _consentSubscription)
        consent->OnConsentCompleted.Disconnect(_consentSubscription);
}

// The SDK is told of pause and resume only by the claimed instance, so a duplicate does not report
// them twice.
void AdManager::OnApplicationPause(bool paused) {
    if (Instance() != this) return;
    Log::Trace("AdManager: OnApplicationPause - isPaused: {}", TrueFalse(paused));
    AdMediation::OnApplicationPause(paused);
}

void AdManager::LoadRewardedVideo() {
    if (!_isSDKInitialized) {
        Log::Warning("AdManager: SDK chưa khởi tạo. Không thể load Rewarded Video.");
        return;
    }
    Log::Trace("AdManager: Yêu cầu load Rewarded Video Ad.");
    AdMediation::LoadRewardedVideo();
}

// Tells whether a rewarded video can be shown now. The answer is cached for
// REWARDED_READY_CACHE_DURATION, so frequent calls, such as from a button that polls, do not ask
// the SDK each time. Before the SDK is ready it returns false and leaves the cache untouched.
bool AdManager::IsRewardedVideoReady(const std::optional<std::string>& placementName) {
    if (!_isSDKInitialized) {
        Log::Warning("AdManager: SDK chưa khởi tạo, không thể kiểm tra Rewarded Video.");
        return false;
    }
    const float now = RealNow();
    if (now - _lastRewardedReadyCheckTime < REWARDED_READY_CACHE_DURATION)
        return _cachedRewardedReadyState;
    _lastRewardedReadyCheckTime = now;
    const bool available = AdMediation::IsRewardedVideoAvailable();
    // The cap is checked only for a named placement. A capped placement counts as not ready even
    // when a video is loaded.
    if (!placementName || placementName->empty() ||
        !AdMediation::IsRewardedVideoPlacementCapped(*placementName)) {
        _cachedRewardedReadyState = available;
        return available;
    }
    Log::Info("AdManager: Rewarded Video placement '{}' IS CAPPED.", *placementName);
    _cachedRewardedReadyState = false;
    return false;
}

// Starts a video and reports the result through the callback: true if a reward was earned, false
// otherwise. The callback may run before this returns, namely when the SDK is not ready or no
// video is available. If an owner is given, the callback runs only while that object is alive;
// without one it always may run.
void AdManager::ShowRewardedVideo(const std::optional<std::string>& placementName,
                                  ClosedCallback onAdClosedCallback, const engine::Object* owner) {
    if (!_isSDKInitialized) {
        Log::Warning("AdManager: SDK chưa khởi tạo. Không thể hiển thị Rewarded Video.");
        // This request was never stored, so it is answered directly, and a callback that is
        // already pending stays as it is.
        if (onAdClosedCallback && (!owner || engine::Object::IsAlive(owner->Id())))
            onAdClosedCallback(false);
        return;
    }
    // The caller whose video is replaced is told once, so that it never waits for nothing.
    CallPendingCallback(false);
    _onRewardedVideoClosedAction = std::move(onAdClosedCallback);
    // Only the id is stored, not the pointer, so checking later whether the owner is alive never
    // touches a destroyed object.
    _callbackOwner = owner ? owner->Id() : engine::ObjectId{};
    _currentRewardedVideoPlacement = placementName.value_or(DEFAULT_REWARDED_PLACEMENT);
    // Clears a reward left from an earlier video, so it cannot count for this one.
    _rewardUser = false;
    Log::Trace("AdManager: Yêu cầu hiển thị Rewarded Video cho placement '{}'.",
               _currentRewardedVideoPlacement);
    if (AdMediation::IsRewardedVideoAvailable()) {
        Log::Trace("AdManager: Rewarded Video sẵn sàng. Đang hiển thị...");
        AdMediation::ShowRewardedVideo(_currentRewardedVideoPlacement);
        // The callback now stays pending until the close or show-failed event arrives.
        return;
    }
    Log::Warning(
        "AdManager: Rewarded Video Ad cho placement '{}' CHƯA SẴN SÀNG. Callback sẽ được gọi "
        "ngay với false.",
        _currentRewardedVideoPlacement);
    // The caller gets its answer first; the load only prepares a video for a later attempt.
    CallPendingCallback(false);
    LoadRewardedVideo();
}

// Answers the pending request and forgets it. Callback and owner are taken out of the members
// before the call, so the callback can itself request another video without its new request being
// wiped, and a second event finds nothing to call. With nothing pending it does nothing.
void AdManager::CallPendingCallback(bool rewarded) {
    ClosedCallback callback = std::move(_onRewardedVideoClosedAction);
    _onRewardedVideoClosedAction = nullptr;
    const engine::ObjectId owner = std::exchange(_callbackOwner, engine::ObjectId{});
    // A screen that was unloaded meanwhile is not called back.
    if (callback && (!owner || engine::Object::IsAlive(owner))) callback(rewarded);
}

void AdManager::RewardedVideoOnAdOpenedEvent(const AdInfo& info) {
    Log::Trace("AdManager: RewardedVideoOnAdOpenedEvent. Ad Info: {}", info.ToString());
}

void AdManager::RewardedVideoOnAdClickedEvent(const Placement& placement, const AdInfo&) {
    Log::Trace("AdManager: RewardedVideoOnAdClickedEvent. Placement: {}", placement.placementName);
}

// Only notes the reward and logs it to analytics. The caller is not told until the close event,
// when the video is off the screen.
void AdManager::RewardedVideoOnAdRewardedEvent(const Placement& placement, const AdInfo&) {
    Log::Trace("AdManager: RewardedVideoOnAdRewardedEvent. Placement: {}, Amount: {}, Reward: {}",
               placement.placementName, placement.rewardAmount, placement.rewardName);
    _rewardUser = true;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogAdWatched("rewarded", placement.placementName, true, placement.rewardAmount);
}

void AdManager::RewardedVideoOnAdClosedEvent(const AdInfo&) {
    Log::Trace("AdManager: RewardedVideoOnAdClosedEvent. Rewarded: {}", TrueFalse(_rewardUser));
    // Copied and cleared before the callback runs, since the callback may start a new video that
    // needs a fresh flag.
    const bool rewarded = _rewardUser;
    _rewardUser = false;
    CallPendingCallback(rewarded);
    LoadRewardedVideo();
}

// A video that could not be shown never earns a reward, so the caller gets false and a new video
// is loaded. The logged placement is the one last requested, as this event carries none of its
// own.
void AdManager::RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info) {
    Log::Error(
        "AdManager: RewardedVideoOnAdShowFailedEvent. Error Code: {}, Description: {}. Ad Info: "
        "{}. Approx Placement: {}",
        error.code, error.description, info.ToString(), _currentRewardedVideoPlacement);
    _rewardUser = false;
    CallPendingCallback(false);
    LoadRewardedVideo();
}

void AdManager::RewardedVideoOnAdAvailable(const AdInfo&) {
    Log::Trace("AdManager: RewardedVideoOnAdAvailable");
    // A video that became ready is seen at once, not after the cached "no" runs out.
    _lastRewardedReadyCheckTime = -100.0f;
    OnRewardedAdAvailabilityChanged.Raise(true);
}

void AdManager::RewardedVideoOnAdUnavailable() {
    Log::Trace("AdManager: RewardedVideoOnAdUnavailable");
    // Drops a cached "yes" as well, so that a video that is gone is not offered again. The reset
    // comes before the event, because listeners may check readiness right away.
    _lastRewardedReadyCheckTime = -100.0f;
    OnRewardedAdAvailabilityChanged.Raise(false);
}

void AdManager::LoadAndShowBanner(const std::optional<std::string>&) {}
void AdManager::HideBanner() {}
void AdManager::DestroyBanner() {}
void AdManager::LoadInterstitial() {}

// Shows nothing and runs the callback before returning, so a caller that continues its flow from
// there is not held up.
void AdManager::ShowInterstitial(const std::optional<std::string>&,
                                 const std::function<void()>& onAdClosedCallback) {
    if (onAdClosedCallback) onAdClosedCallback();
}

void AdManager::Describe(nlohmann::json& out) const {
    // The application key is never described: dumps must not carry it.
    out["IsSDKInitialized"] = _isSDKInitialized;
    out["enableTestMode"] = enableTestMode;
    // True while a stored callback still waits for its answer; a request made without a callback
    // does not show up here.
    out["rewardedVideoPending"] = static_cast<bool>(_onRewardedVideoClosedAction);
}
