/*
 * Runs the consent dialog and spreads its answers. Awake starts HandleConsentProcess, while the
 * settings screen starts ShowConsentDialogAndApply; both share ShowConsentDialog and then pass the
 * answers to the ad SDK before raising OnConsentCompleted, so listeners run after the SDK has been
 * told. Answers are read from ConsentDialog whenever they are needed, while Prefs holds only the
 * shown flag and the consent version. _dialogRunning keeps the settings path from opening a second
 * dialog.
 */
#include "game/services/ConsentManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/ConsentDialog.h"
#include "game/services/AdManager.h"
#include "game/services/ConsentToSdk.h"

using engine::ConsentAnswer;
using engine::ConsentDialog;
using engine::Log;
using engine::Prefs;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ConsentManager::Awake() {
    if (!ClaimInstance(*this)) return;
    Log::Info("[ConsentManager] Initialized. Starting consent process...");
    StartRoutine(HandleConsentProcess());
}

bool ConsentManager::GetAdsConsent() const {
    // An answer that was never given counts as a refusal here, although the dialog shows its
    // toggle as on.
    return ConsentDialog::GetAnswer(ADS_CONSENT) == ConsentAnswer::Yes;
}

bool ConsentManager::GetAnalyticsConsent() const {
    return ConsentDialog::GetAnswer(ANALYTICS_CONSENT) == ConsentAnswer::Yes;
}

// Any one reason is enough. Missing keys read as 0, so a first launch shows the dialog; raising
// CURRENT_CONSENT_VERSION to 2 would show it again to players with a stored 1. The last check
// covers a recorded dialog whose ads answer is absent.
bool ConsentManager::ShouldShowConsent() const {
    if (forceShowConsentOnStart) return true;
    if (Prefs::GetInt(CONSENT_SHOWN_KEY, 0) != 1) return true;
    if (Prefs::GetInt(LAST_CONSENT_VERSION_KEY, 0) < CURRENT_CONSENT_VERSION) return true;
    return ConsentDialog::GetAnswer(ADS_CONSENT) == ConsentAnswer::None;
}

engine::Routine ConsentManager::HandleConsentProcess() {
    if (ShouldShowConsent()) {
        Log::Info("[ConsentManager] Showing GDPR consent dialog...");
        co_await ShowConsentDialog();
    } else {
        Log::Info("[ConsentManager] Consent already given or not required.");
    }
    ApplyConsentToAdManager();
    // Set before the raise, so a listener that asks IsConsentProcessCompleted gets true, and
    // components that start later can pick up the result without the signal.
    _consentProcessCompleted = true;
    if (OnConsentCompleted.Count() > 0) OnConsentCompleted.Raise(GetAdsConsent());
    Log::Info("[ConsentManager] Consent process completed.");
}

// Ends only when the player has closed the dialog, so callers that await it read the new answers
// afterwards.
engine::Routine ConsentManager::ShowConsentDialog() {
    _dialogRunning = true;
    // Each toggle starts from the stored answer (on when there is none), so closing a re-opened
    // dialog untouched keeps an earlier No.
    auto startsOn = [](const char* id) {
        return ConsentDialog::GetAnswer(id) != ConsentAnswer::No;
    };
    // This shared pointer lives in the routine's frame across the wait, which keeps the raw
    // pointer in the wait condition valid.
    std::shared_ptr<ConsentDialog> dialog =
        ConsentDialog::Builder()
            .AddSection("app_consent_introduction", std::nullopt,
                        "We aim to enhance your user experience and improve our services using "
                        "data about you, with your consent. You have the right to opt out of "
                        "data collection. Although it may affect some services, we respect your "
                        "decision. By opting in, you confirm you are at least 16 years old. You "
                        "can change your choices anytime in the app settings.",
                        startsOn("app_consent_introduction"))
            .AddSection(ADS_CONSENT, "Personalized Ads",
                        "Allow us to show you more relevant ads based on your interests",
                        startsOn(ADS_CONSENT))
            .AddSection(ANALYTICS_CONSENT, "Analytics",
                        "Help us improve the game by sharing anonymous usage data",
                        startsOn(ANALYTICS_CONSENT))
            .AddPrivacyPolicyLink(privacyPolicyURL)
            .Build();
    dialog->Show();
    const ConsentDialog* shown = dialog.get();  // see AnalyticsManager::StartUp
    co_await engine::WaitUntil([shown] { return shown->closed(); });
    // Recorded only after closing: if the game is killed while the first dialog is open, the next
    // launch asks again.
    Prefs::SetInt(CONSENT_SHOWN_KEY, 1);
    Prefs::SetInt(LAST_CONSENT_VERSION_KEY, CURRENT_CONSENT_VERSION);
    Prefs::Save();
    Log::Info("[ConsentManager] Consent dialog completed. Ads consent: {}, Analytics consent: {}",
              TrueFalse(GetAdsConsent()), TrueFalse(GetAnalyticsConsent()));
    _dialogRunning = false;
}

// Without an ad manager nothing is passed to the SDK; the callers still go on to raise their
// signal.
void ConsentManager::ApplyConsentToAdManager() {
    if (!AdManager::Instance()) {
        Log::Warning("[ConsentManager] AdManager.Instance is null. Cannot apply consent settings.");
        return;
    }
    const bool ads = GetAdsConsent();
    const bool analytics = GetAnalyticsConsent();
    PassConsentToAdSdk(ads, analytics);
    Log::Info("[ConsentManager] Set GDPR consent: {}", TrueFalse(ads));
    Log::Info("[ConsentManager] Set CCPA do_not_sell: {}", TrueFalse(!ads));
}

// Leaves _consentProcessCompleted alone, since that flag belongs to the start-up process.
engine::Routine ConsentManager::ShowConsentDialogAndApply() {
    co_await ShowConsentDialog();
    ApplyConsentToAdManager();
    if (OnConsentCompleted.Count() > 0) OnConsentCompleted.Raise(GetAdsConsent());
}

void ConsentManager::ShowConsentDialogFromSettings() {
    // A second dialog over a running one could store stale answers over the newer ones.
    if (_dialogRunning) {
        Log::Trace("[ConsentManager] A consent dialog is already open.");
        return;
    }
    StartRoutine(ShowConsentDialogAndApply());
}

// With both keys gone, ShouldShowConsent reads 0 for the shown flag and returns true at the next
// start.
void ConsentManager::ResetConsent() {
    Prefs::DeleteKey(CONSENT_SHOWN_KEY);
    Prefs::DeleteKey(LAST_CONSENT_VERSION_KEY);
    Prefs::Save();
    Log::Info("[ConsentManager] Consent reset. Restart the game to see consent dialog again.");
}

void ConsentManager::Describe(nlohmann::json& out) const {
    out["IsConsentProcessCompleted"] = _consentProcessCompleted;
    out["forceShowConsentOnStart"] = forceShowConsentOnStart;
}
