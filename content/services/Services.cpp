/*
 * Describes each service as a template that adds one component to its root object, then
 * instantiates the three in list order.
 */
#include "content/services/Services.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/services/AdMediation.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"

namespace content {

void CreateServices() {
    using engine::GameObject;
    // Being static, the templates are built on the first call and reused by later ones.
    static const engine::Template adService("AdManager", [](GameObject& root) {
        auto* ads = root.AddComponent<AdManager>();
        // One lookup fills both platform fields, with the shipped key as its fallback.
        ads->androidAppKey = ads->iosAppKey =
            engine::ads::AdMediation::AppKeySetting(kShippedAdAppKey);
    });
    static const engine::Template consent(
        "ConsentManager", [](GameObject& root) { root.AddComponent<ConsentManager>(); });
    static const engine::Template analytics(
        "AnalyticsManager", [](GameObject& root) { root.AddComponent<AnalyticsManager>(); });
    for (const engine::Template* t : {&adService, &consent, &analytics}) engine::Instantiate(*t);
}

}  // namespace content
