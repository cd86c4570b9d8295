// The ad-mediation SDK as the game sees it: consent and metadata set before the start, an
// asynchronous start with a one-time completion callback, rewarded videos loaded, queried and
// shown by placement, and their callbacks, always raised on the main thread in a later frame.
// Here the network is simulated on the device (AdNetwork); nothing leaves the machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine::ads {

enum class AdUnit { RewardedVideo };

// What the SDK tells about the ad a callback concerns.
struct AdInfo {
    std::string adUnit = "rewarded_video";
    std::string adNetwork = "simulated";
    std::string placement;
    std::string ToString() const;
};

// The reward the network grants for a placement.
struct Placement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdError {
    int code = 0;
    std::string description;
};

class AdMediation {
public:
    // The application key of this build: $TOVRIK_AD_APP_KEY, else "adAppKey" of the data
    // folder's ad-network.json, else the shipped default. Never logged.
    static std::string AppKeySetting(std::string_view shippedDefault);

    static void SetAdaptersDebug(bool enabled);
    static void SetConsent(bool consent);
    static void SetMetaData(const std::string& key, const std::string& value);
    // What was set so far; nothing when never set.
    static std::optional<bool> Consent();
    static std::optional<std::string> MetaData(const std::string& key);

    // Callable before the start.
    static void OnApplicationPause(bool paused);

    static void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    // Raised once, a while after Init.
    static Signal<>& OnInitializationCompleted();

    static void LoadRewardedVideo();
    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoPlacementCapped(const std::string& placementName);
    static void ShowRewardedVideo(const std::string& placementName);

    static Signal<const AdInfo&>& RewardedVideoOnAdOpenedEvent();
    static Signal<const AdInfo&>& RewardedVideoOnAdClosedEvent();
    static Signal<const AdInfo&>& RewardedVideoOnAdAvailableEvent();
    static Signal<>& RewardedVideoOnAdUnavailableEvent();
    static Signal<const Placement&, const AdInfo&>& RewardedVideoOnAdRewardedEvent();
    static Signal<const AdError&, const AdInfo&>& RewardedVideoOnAdShowFailedEvent();
    static Signal<const Placement&, const AdInfo&>& RewardedVideoOnAdClickedEvent();
};

}  // namespace engine::ads
