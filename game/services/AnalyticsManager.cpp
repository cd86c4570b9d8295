/*
 * Turns calls from the game into analytics events once consent allows it. Start subscribes to the
 * consent manager, whose answer reaches OnConsentCompleted; a yes runs the StartUp routine, which
 * brings up the services core, starts collection and sets _isInitialized. The Log methods build
 * ordered parameter lists and pass them to SendCustomEvent, which wraps them in a
 * CustomAnalyticsEvent and records it. Since _isInitialized is not cleared when consent is
 * withdrawn, SendCustomEvent asks for the current consent again at every event.
 */
#include "game/services/AnalyticsManager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/app/Application.h"
#include "engine/platform/Device.h"
#include "engine/services/Analytics.h"
#include "game/core/AudioManager.h"
#include "game/core/PlayerData.h"
#include "game/services/ConsentManager.h"

using engine::Log;
using engine::analytics::AnalyticsService;
using engine::analytics::CoreState;
using engine::analytics::ServicesCore;
using Tovrik::Core::PlayerData;

namespace {

// Reports 0 when no player data exists, so an event can still be built without it.
int CoinBalance() {
    PlayerData* player = PlayerData::Instance();
    return player ? player->CurrentCoins() : 0;
}

}  // namespace

// std::visit hands each value to Set with its exact stored type, so an int stays an integer and a
// float is not widened on the way.
AnalyticsManager::CustomAnalyticsEvent::CustomAnalyticsEvent(const std::string& eventName,
                                                             const Parameters& parameters)
    : _event(std::make_unique<engine::analytics::Event>(eventName)) {
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&, &k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // An Unsupported value already holds its text form, so that text is sent and the
                // warning names the type. An enum whose underlying value is 2, for example,
                // arrives as the text "2".
                if constexpr (std::is_same_v<V, AnalyticsValue::Unsupported>) {
                    Log::Warning(
                        "[AnalyticsManager] Unsupported parameter type {} for key {} in event {}. "
                        "Value will be converted to string.",
                        v.typeName, k, eventName);
                    _event->Set(k, v.text);
                } else {
                    _event->Set(k, v);
                }
            },
            value.value());
    }
}

// Defined here because the header only forward-declares Event, and the unique_ptr needs the
// complete type to delete it.
AnalyticsManager::CustomAnalyticsEvent::~CustomAnalyticsEvent() = default;

// The reference is valid only while this wrapper lives.
const engine::analytics::Event& AnalyticsManager::CustomAnalyticsEvent::event() const {
    return *_event;
}

void AnalyticsManager::Trace(const std::string& line) const {
    if (enableDebugLogs) Log::Trace(line);
}

void AnalyticsManager::Awake() {
    if (!ClaimInstance(*this)) return;
    Trace("[AnalyticsManager] Initialized. Waiting for consent...");
}

void AnalyticsManager::Start() {
    // An instance that did not win the claim in Awake must not subscribe, or each consent answer
    // would be handled twice.
    if (Instance() != this) return;
    ConsentManager* consent = ConsentManager::Instance();
    if (!consent) {
        Log::Error("[AnalyticsManager] ConsentManager.Instance is null!");
        return;
    }
    _consentSubscription =
        consent->OnConsentCompleted.Connect(this, [this](bool ads) { OnConsentCompleted(ads); });
    // The consent process may have ended before this subscription existed, and its signal is not
    // repeated for late listeners, so the stored result is handled directly.
    if (consent->IsConsentProcessCompleted()) OnConsentCompleted(consent->GetAdsConsent());
}

void AnalyticsManager::OnDestroy() {
    // The consent manager may already be gone at teardown, and a subscription id of 0 means Start
    // never connected.
    if (ConsentManager* consent = ConsentManager::Instance(); consent && _consentSubscription)
        consent->OnConsentCompleted.Disconnect(_consentSubscription);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (paused) FlushEvents();
}

void AnalyticsManager::OnApplicationQuit() {
    FlushEvents();
}

// A missing consent manager counts as a refusal.
bool AnalyticsManager::HasAnalyticsConsent() const {
    ConsentManager* consent = ConsentManager::Instance();
    return consent && consent->GetAnalyticsConsent();
}

// The ads answer is only traced; the decision here rests on the analytics answer, read from the
// consent manager.
void AnalyticsManager::OnConsentCompleted(bool adsConsent) {
    Trace(fmt::format("[AnalyticsManager] Consent completed. Ads consent: {}",
                      adsConsent ? "True" : "False"));
    if (engine::Application::isEditor() && !enableAnalyticsInEditor) {
        Trace("[AnalyticsManager] Analytics disabled in Editor.");
        return;
    }
    if (!HasAnalyticsConsent()) {
        // A withdrawn answer stops what an earlier one started.
        if (AnalyticsService::IsCollecting()) {
            AnalyticsService::StopDataCollection();
            Trace("[AnalyticsManager] Analytics consent withdrawn. Data collection stopped.");
        }
        return;
    }
    // Every completed consent with a yes gets here, so confirming it again in a re-opened dialog
    // repeats the start-up, the initialized signal and "game_started".
    StartRoutine(StartUp());
}

// Runs in three steps: core, consent check, collection. A core that is already initialized skips
// the first wait.
engine::Routine AnalyticsManager::StartUp() {
    if (ServicesCore::State() != CoreState::Initialized) {
        Trace("[AnalyticsManager] Initializing the platform services...");
        // No value means the answer is still pending, an empty string means success, and other
        // text is the error. The callback shares ownership, so it can still write its answer if
        // this routine is gone by then.
        auto result = std::make_shared<std::optional<std::string>>();
        ServicesCore::InitializeAsync([result](const std::string& error) { *result = error; });
        // The condition holds no owner: with GCC 12 a shared owner captured by a co_await's
        // condition was released too early (AddressSanitizer caught the read after free).
        const std::optional<std::string>* answered = result.get();
        co_await engine::WaitUntil([answered] { return answered->has_value(); });
        if (!(*result)->empty()) {
            Log::Error("[AnalyticsManager] Failed to initialize Analytics: " + **result);
            co_return;
        }
    }
    // The answer may have changed while the core was starting.
    if (!HasAnalyticsConsent()) co_return;
    if (std::string error = AnalyticsService::StartDataCollection(); !error.empty()) {
        Log::Error("[AnalyticsManager] Failed to initialize Analytics: " + error);
        co_return;
    }
    // Must be set before the signal and LogGameStarted: events logged while it is false are
    // dropped, including "game_started" itself.
    _isInitialized = true;
    Trace("[AnalyticsManager] Analytics initialized successfully!");
    OnAnalyticsInitialized.Raise();
    LogGameStarted();
}

void AnalyticsManager::SendCustomEvent(const std::string& eventName, const Parameters& parameters) {
    // Both checks are needed: the flag tells that collection was started, the consent tells that
    // the player still allows it.
    if (!_isInitialized || !HasAnalyticsConsent()) return;
    CustomAnalyticsEvent event(eventName, parameters);
    if (std::string error = AnalyticsService::RecordEvent(event.event()); !error.empty()) {
        Log::Error("[AnalyticsManager] Failed to send event " + eventName + ": " + error);
        return;
    }
    Trace("[AnalyticsManager] Event sent: " + eventName);
}

// Unlike the catalogue methods, which return silently, this one traces an event that comes too
// early.
void AnalyticsManager::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (!_isInitialized) {
        Trace("[AnalyticsManager] Analytics not initialized. Event '" + eventName + "' not sent.");
        return;
    }
    Trace("[AnalyticsManager] Logging custom event: " + eventName);
    SendCustomEvent(eventName, parameters);
}

void AnalyticsManager::LogGameStarted() {
    if (!_isInitialized) return;
    SendCustomEvent("game_started", {{"session_id", engine::Random::Default().NextId()},
                                     {"platform", engine::Device::platform()},
                                     {"version", engine::Application::version()},
                                     {"total_coins", CoinBalance()}});
}

void AnalyticsManager::LogAdWatched(const std::string& adType, const std::string& placement,
                                    bool completed, int rewardCoins) {
    if (!_isInitialized) return;
    SendCustomEvent("ad_watched", {{"ad_type", adType},
                                   {"placement", placement},
                                   {"completed", completed},
                                   {"reward_coins", rewardCoins}});
}

void AnalyticsManager::LogSettingsOpened() {
    if (!_isInitialized) return;
    AudioManager* audio = AudioManager::Instance();
    PlayerData* player = PlayerData::Instance();
    // Without a manager a setting is reported as on: with no AudioManager, for example, both sound
    // values are sent as true.
    SendCustomEvent("settings_opened",
                    {{"collision_sfx_enabled", !audio || audio->IsCollisionSfxOn()},
                     {"sfx_enabled", !audio || audio->IsSfxOn()},
                     {"vibration_enabled", !player || player->IsVibrationEnabled()}});
}

void AnalyticsManager::LogMapUnlocked(const std::string& mapName, int coinsSpent, bool usedAd) {
    if (!_isInitialized) return;
    PlayerData* player = PlayerData::Instance();
    // Coins and map count are read at the moment of the call, so callers should log after the
    // purchase is applied. With 500 coins and a price of 200, "coins_remaining" is 300 only if the
    // coins were already taken.
    SendCustomEvent("map_unlocked",
                    {{"map_name", mapName},
                     {"coins_spent", coinsSpent},
                     {"used_ad", usedAd},
                     {"coins_remaining", CoinBalance()},
                     {"total_maps_unlocked", player ? player->UnlockedMapCount() : 0}});
}

void AnalyticsManager::LogLevelStarted(const std::string& mapName, int attemptNumber) {
    if (!_isInitialized) return;
    SendCustomEvent("level_started", {{"map_name", mapName},
                                      {"attempt_number", attemptNumber},
                                      {"player_coins", CoinBalance()}});
}

void AnalyticsManager::LogLevelCompleted(const std::string& mapName, float completionTime,
                                         bool isWin, int coinsEarned) {
    if (!_isInitialized) return;
    // One flag picks the event name and the "result" text together: a loss is sent as
    // "level_failed" with "lose" and is_win false.
    SendCustomEvent(isWin ? "level_completed" : "level_failed",
                    {{"map_name", mapName},
                     {"completion_time", completionTime},
                     {"is_win", isWin},
                     {"coins_earned", coinsEarned},
                     {"result", isWin ? "win" : "lose"}});
}

void AnalyticsManager::FlushEvents() {
    if (!_isInitialized) return;
    // Service calls return an error text, where empty means success; a failed flush is logged and
    // not retried here.
    if (std::string error = AnalyticsService::Flush(); !error.empty()) {
        Log::Error("[AnalyticsManager] Failed to flush events: " + error);
        return;
    }
    Trace("[AnalyticsManager] Events flushed.");
}

void AnalyticsManager::Describe(nlohmann::json& out) const {
    out["IsInitialized"] = _isInitialized;
    out["enableDebugLogs"] = enableDebugLogs;
}
