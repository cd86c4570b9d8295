// Reports the game's usage events to the platform's analytics service, only while the player
// allows analytics: starts the services core and data collection once the consent process is
// complete, sends "game_started", and records the events of the game's catalogue.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/LongLivedSingleton.h"
#include "game/services/AnalyticsValue.h"

namespace engine::analytics {
class Event;
}

class AnalyticsManager : public engine::Component,
                         public Tovrik::Core::LongLivedSingleton<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager)

public:
    // Parameters in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;

    // An event of the analytics service built from a name and parameters, each set by the exact
    // type of its value. Building fails (throws) on a parameter without a value.
    class CustomAnalyticsEvent {
    public:
        CustomAnalyticsEvent(const std::string& eventName, const Parameters& parameters);
        ~CustomAnalyticsEvent();
        const engine::analytics::Event& event() const;

    private:
        std::unique_ptr<engine::analytics::Event> _event;
    };

    bool enableDebugLogs = true;
    bool enableAnalyticsInEditor = false;

    // Raised each time the start-up has started data collection.
    engine::Signal<> OnAnalyticsInitialized;

    bool IsInitialized() const { return _isInitialized; }
    bool HasAnalyticsConsent() const;

    void LogEvent(const std::string& eventName, const Parameters& parameters = {});
    void LogGameStarted();
    void LogAdWatched(const std::string& adType, const std::string& placement, bool completed,
                      int rewardCoins = 0);
    void LogSettingsOpened();
    void LogMapUnlocked(const std::string& mapName, int coinsSpent, bool usedAd = false);
    void LogLevelStarted(const std::string& mapName, int attemptNumber = 1);
    void LogLevelCompleted(const std::string& mapName, float completionTime, bool isWin,
                           int coinsEarned = 0);
    void FlushEvents();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A game sent to the background may be killed there without another frame: what was
    // recorded is written before.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Describe(nlohmann::json& out) const override;

private:
    void OnConsentCompleted(bool adsConsent);
    engine::Routine StartUp();
    void SendCustomEvent(const std::string& eventName, const Parameters& parameters);
    void Trace(const std::string& line) const;

    bool _isInitialized = false;
    engine::SubscriptionId _consentSubscription = 0;
};
