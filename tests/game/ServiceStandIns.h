// The phone services of a run on their stand-ins: the simulated ad network and the in-memory
// analytics backend as engine modules of the test's runtime, and a profile whose consent dialog
// was answered Yes to both, so that the services start as the scene is built. A scene builder
// places the game's services with content::CreateServices(), as the game's scenes do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsBackend.h"

namespace screen_test {

class ServiceStandIns {
public:
    explicit ServiceStandIns(engine::Runtime& rt)
        : network(rt.AddModule(std::make_unique<engine::ads::AdNetwork>())),
          analytics(rt.AddModule(std::make_unique<engine::analytics::AnalyticsBackend>())) {
        for (const char* key : {"ConsentShown", "LastConsentVersion", "ConsentDialog.Ads",
                                "ConsentDialog.Analytics"})
            engine::Prefs::SetInt(key, 1);
    }

    // The events recorded so far whose names begin with the prefix, in order, each as
    // {"event": name, "parameters": {...}}.
    std::vector<nlohmann::ordered_json> Events(const std::string& prefix) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto* lines : {&analytics.written(), &analytics.pending()})
            for (const std::string& line : *lines) {
                nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
                if (event["event"].get<std::string>().starts_with(prefix)) {
                    event.erase("time");
                    out.push_back(std::move(event));
                }
            }
        return out;
    }

    engine::ads::AdNetwork& network;
    engine::analytics::AnalyticsBackend& analytics;
};

}  // namespace screen_test
