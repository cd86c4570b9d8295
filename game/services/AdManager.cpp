#include "game/services/AdManager.h"

#include <nlohmann/json.hpp>

void AdManager::Awake() {
    if (!ClaimInstance(*this)) return;
    appKey = androidAppKey;
}

void AdManager::Start() {}
void AdManager::OnDestroy() {}
void AdManager::OnApplicationPause(bool) {}
void AdManager::InitializeAdSdk() {}
void AdManager::LoadRewardedVideo() {}

bool AdManager::IsRewardedVideoReady(const std::optional<std::string>&) {
    return false;
}

void AdManager::ShowRewardedVideo(const std::optional<std::string>&, ClosedCallback callback,
                                  const engine::Object*) {
    if (callback) callback(false);
}

void AdManager::LoadAndShowBanner(const std::optional<std::string>&) {}
void AdManager::HideBanner() {}
void AdManager::DestroyBanner() {}
void AdManager::LoadInterstitial() {}

void AdManager::ShowInterstitial(const std::optional<std::string>&,
                                 const std::function<void()>& onAdClosedCallback) {
    if (onAdClosedCallback) onAdClosedCallback();
}

void AdManager::Describe(nlohmann::json& out) const {
    out["IsSDKInitialized"] = _isSDKInitialized;
}
