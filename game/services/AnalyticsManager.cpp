#include "game/services/AnalyticsManager.h"

#include <nlohmann/json.hpp>

namespace engine::analytics {
class Event {};
}  // namespace engine::analytics

AnalyticsManager::CustomAnalyticsEvent::CustomAnalyticsEvent(const std::string&,
                                                             const Parameters&)
    : event_(std::make_unique<engine::analytics::Event>()) {}
AnalyticsManager::CustomAnalyticsEvent::~CustomAnalyticsEvent() = default;
const engine::analytics::Event& AnalyticsManager::CustomAnalyticsEvent::event() const {
    return *event_;
}

void AnalyticsManager::Awake() {
    ClaimInstance(*this);
}
void AnalyticsManager::Start() {}
void AnalyticsManager::OnDestroy() {}
void AnalyticsManager::OnApplicationQuit() {}

bool AnalyticsManager::HasAnalyticsConsent() const {
    return false;
}
void AnalyticsManager::LogEvent(const std::string&, const Parameters&) {}
void AnalyticsManager::LogGameStarted() {}
void AnalyticsManager::LogAdWatched(const std::string&, const std::string&, bool, int) {}
void AnalyticsManager::LogSettingsOpened() {}
void AnalyticsManager::LogMapUnlocked(const std::string&, int, bool) {}
void AnalyticsManager::LogLevelStarted(const std::string&, int) {}
void AnalyticsManager::LogLevelCompleted(const std::string&, float, bool, int) {}
void AnalyticsManager::FlushEvents() {}

void AnalyticsManager::Describe(nlohmann::json& out) const {
    out["IsInitialized"] = _isInitialized;
}
