// The game's ad, consent and analytics services over the simulated ad network and the in-memory
// analytics, created as the app's first scene creates them, with helpers to store earlier
// answers, answer the dialog through real clicks and let the SDK start.
#pragma once

#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Template.h"
#include "engine/services/ConsentDialog.h"
#include "engine/ui/Toggle.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"
#include "tests/engine/ServicesTestSupport.h"

namespace testing_support {

// Which of the three services a scene holds.
struct Services {
    bool ads = true;
    bool consent = true;
    bool analytics = true;
};

class ServicesFixture : public engine::test::ServicesTest {
protected:
    // The service's static events outlive a test; its listeners must not.
    ~ServicesFixture() override {
        AdManager::OnSDKInitializedEvent.DisconnectAll();
        AdManager::OnRewardedAdAvailabilityChanged.DisconnectAll();
    }

    // The services in their order of creation (the ad service first), then their start steps.
    void MakeServices(Services which = {}) {
        static const engine::Template adService("AdManager", [](engine::GameObject& root) {
            root.AddComponent<AdManager>()->androidAppKey = "test-key";
        });
        static const engine::Template consent("ConsentManager", [](engine::GameObject& root) {
            root.AddComponent<ConsentManager>();
        });
        static const engine::Template analytics("AnalyticsManager", [](engine::GameObject& root) {
            root.AddComponent<AnalyticsManager>();
        });
        if (which.ads) engine::Instantiate(adService);
        if (which.consent) engine::Instantiate(consent);
        if (which.analytics) engine::Instantiate(analytics);
        Frame();
    }

    // A profile that completed the dialog of this version; nullopt leaves that answer unset.
    static void StoreAnswers(std::optional<bool> adsYes, std::optional<bool> analyticsYes) {
        using engine::Prefs;
        Prefs::SetInt(ConsentManager::CONSENT_SHOWN_KEY, 1);
        Prefs::SetInt(ConsentManager::LAST_CONSENT_VERSION_KEY, 1);
        if (adsYes) Prefs::SetInt(engine::ConsentDialog::PreferenceKey("Ads"), *adsYes ? 1 : 0);
        if (analyticsYes)
            Prefs::SetInt(engine::ConsentDialog::PreferenceKey("Analytics"), *analyticsYes ? 1 : 0);
    }

    bool DialogShown() const { return engine::FindObjectByPath("ConsentDialog") != nullptr; }

    // Clicks each toggle whose state differs from the wanted answer, then the close button.
    void AnswerDialog(bool adsYes, bool analyticsYes) {
        for (auto [id, yes] : {std::pair{"Ads", adsYes}, {"Analytics", analyticsYes}}) {
            engine::GameObject* go = engine::FindObjectByPath(std::string("ConsentDialog/Toggle_") + id);
            ASSERT_NE(go, nullptr) << id;
            if (go->GetComponent<engine::Toggle>()->isOn() != yes)
                ClickOn(std::string("ConsentDialog/Toggle_") + id);
        }
        ClickOn("ConsentDialog/CloseButton");
    }

    AdManager& ads() { return *AdManager::Instance(); }
    ConsentManager& consent() { return *ConsentManager::Instance(); }
    AnalyticsManager& analytics() { return *AnalyticsManager::Instance(); }
};

}  // namespace testing_support
