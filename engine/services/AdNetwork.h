// The simulated ad network behind AdMediation: one engine module that starts, loads and shows
// rewarded videos on the real-time clock and raises every SDK callback from the frame start of
// a later frame. A shown video is a full-screen overlay (AdOverlay) above every canvas.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/EngineModule.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdNetworkSettings.h"

namespace engine::ads {

class AdOverlay;

class AdNetwork : public EngineModule {
public:
    AdNetwork();
    explicit AdNetwork(AdNetworkSettings settings);
    ~AdNetwork() override;

    // The running runtime's network, or nullptr when it has none.
    static AdNetwork* Current();

    AdNetworkSettings& settings() { return settings_; }

    // The SDK's operations (see AdMediation).
    void SetAdaptersDebug(bool enabled);
    void SetConsent(bool consent);
    void SetMetaData(const std::string& key, const std::string& value);
    std::optional<bool> Consent() const { return consent_; }
    std::optional<std::string> MetaData(const std::string& key) const;
    void OnApplicationPause(bool paused);
    void Init(const std::vector<AdUnit>& adUnits);
    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const { return available_; }
    bool IsRewardedVideoPlacementCapped(const std::string& placementName) const;
    void ShowRewardedVideo(const std::string& placementName);

    bool started() const { return started_; }
    bool paused() const { return paused_; }
    bool adaptersDebug() const { return adaptersDebug_; }
    bool showing() const { return showing_.has_value(); }
    // The player's presses on the overlay.
    void CloseVideo();
    void ClickVideo();

    void BeginFrame() override;

    Signal<> initializationCompleted;
    Signal<const AdInfo&> opened, closed, available;
    Signal<> unavailable;
    Signal<const Placement&, const AdInfo&> rewarded, clicked;
    Signal<const AdError&, const AdInfo&> showFailed;

private:
    struct Show {
        std::string placement;
        double startedAt = 0;
        std::optional<ShowOutcome> outcome;
        bool opened = false;
    };

    // Runs at the start of the next frame, so that callbacks never reach the caller inside the
    // call that caused them.
    void Post(std::function<void()> callback);
    void BecomeUnavailable();
    void FinishShow(bool earned);
    AdInfo InfoFor(const std::string& placement) const;

    AdNetworkSettings settings_;
    std::optional<bool> consent_;
    std::map<std::string, std::string> metadata_;
    bool adaptersDebug_ = false;
    bool paused_ = false;
    std::optional<double> startAt_;
    bool started_ = false;
    std::optional<double> loadDoneAt_;
    bool available_ = false;
    std::optional<Show> showing_;
    std::unique_ptr<AdOverlay> overlay_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine::ads
