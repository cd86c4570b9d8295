// The game's three long-lived services, each on its own object: the ad service first, so that
// the consent manager finds it when it passes the answers on at its creation, then the consent
// manager, then the analytics service. Later copies remove themselves.
#pragma once

namespace content {

// The application key this build ships with, used when neither TOVRIK_AD_APP_KEY nor the data
// folder's ad-network.json sets one. Never logged or shown.
inline constexpr const char* kShippedAdAppKey = "7b91fe5a8";

void CreateServices();

}  // namespace content
