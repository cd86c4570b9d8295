/*
 * Adds the ad network and then the analytics to the runtime and registers the ad driver commands
 * last.
 */
#include "engine/services/ServiceModules.h"

#include "engine/platform/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/services/AdDriverCommands.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsBackend.h"

namespace engine {

void AddServiceModules(Runtime& runtime, const std::string& dataFolder) {
    // An empty folder gives an empty settings path, not a bare ad-network.json.
    const std::string settings =
        dataFolder.empty() ? std::string() : PathJoin(dataFolder, "ad-network.json");
    runtime.AddModule(std::make_unique<ads::AdNetwork>(ads::AdNetworkSettings::Load(settings)));
    runtime.AddModule(std::make_unique<analytics::AnalyticsBackend>(dataFolder));
    ads::RegisterAdDriverCommands();
}

}  // namespace engine
