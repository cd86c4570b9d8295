// Gathers the player's consent for personalised ads and for usage analytics: decides at start-up
// whether the consent dialog must be shown, shows it, records that it was completed and for which
// consent version, passes the ads answer to the ad-mediation SDK and raises OnConsentCompleted.
// The dialog component keeps the answers itself.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/LongLivedSingleton.h"

class ConsentManager : public engine::Component,
                       public Tovrik::Core::LongLivedSingleton<ConsentManager> {
    ENGINE_COMPONENT(ConsentManager)

public:
    static constexpr const char* ADS_CONSENT = "Ads";
    static constexpr const char* ANALYTICS_CONSENT = "Analytics";
    static constexpr const char* CONSENT_SHOWN_KEY = "ConsentShown";
    static constexpr const char* LAST_CONSENT_VERSION_KEY = "LastConsentVersion";
    static constexpr int CURRENT_CONSENT_VERSION = 1;

    std::string privacyPolicyURL = "https://example.com/privacy";
    bool forceShowConsentOnStart = false;

    // Raised with the ads answer when the consent process ends, and again after each re-open.
    engine::Signal<bool> OnConsentCompleted;

    bool IsConsentProcessCompleted() const { return _consentProcessCompleted; }
    bool IsDialogUp() const { return _dialogRunning; }
    bool GetAdsConsent() const;
    bool GetAnalyticsConsent() const;
    // Re-opens the dialog; ignored while a dialog is already up.
    void ShowConsentDialogFromSettings();
    // The next launch shows the dialog again; the stored answers stay.
    void ResetConsent();

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine HandleConsentProcess();
    bool ShouldShowConsent() const;
    engine::Routine ShowConsentDialog();
    void ApplyConsentToAdManager();
    engine::Routine ShowConsentDialogAndApply();

    bool _consentProcessCompleted = false;
    bool _dialogRunning = false;
};
