#include "content/services/Services.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/services/AdMediation.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"

namespace content {

void CreateServices() {
    using engine::GameObject;
    static const engine::Template adService("AdManager", [](GameObject& root) {
        auto* ads = root.AddComponent<AdManager>();
        ads->androidAppKey = ads->iosAppKey =
            engine::ads::AdMediation::AppKeySetting(kShippedAdAppKey);
        // A rewarded video for the default placement, for scripts: the close callback logs
        // whether the reward was earned.
        ads->PublishAction("ShowRewardedVideo", [ads] {
            ads->ShowRewardedVideo(std::nullopt, [](bool rewarded) {
                engine::Log::Info("Rewarded video closed. Reward earned: {}", rewarded);
            }, ads);
        });
    });
    static const engine::Template consent(
        "ConsentManager", [](GameObject& root) { root.AddComponent<ConsentManager>(); });
    static const engine::Template analytics(
        "AnalyticsManager", [](GameObject& root) { root.AddComponent<AnalyticsManager>(); });
    for (const engine::Template* t : {&adService, &consent, &analytics}) engine::Instantiate(*t);
}

}  // namespace content
