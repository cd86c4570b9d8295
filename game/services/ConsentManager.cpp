#include "game/services/ConsentManager.h"

#include <nlohmann/json.hpp>

void ConsentManager::Awake() {
    if (!ClaimInstance(*this)) return;
    _consentProcessCompleted = true;
}

bool ConsentManager::GetAdsConsent() const {
    return false;
}
bool ConsentManager::GetAnalyticsConsent() const {
    return false;
}
void ConsentManager::ShowConsentDialogFromSettings() {}
void ConsentManager::ResetConsent() {}

void ConsentManager::Describe(nlohmann::json& out) const {
    out["IsConsentProcessCompleted"] = _consentProcessCompleted;
}
