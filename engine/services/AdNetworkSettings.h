// How the simulated ad network behaves in a run: read from ad-network.json in the data folder
// when it is there, changed by the driver's `ads` commands.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine::ads {

// What the next shown video does by itself; without one the player watches or closes it.
enum class ShowOutcome { Reward, Skip, Fail };

struct RewardSetting {
    std::string name = "Coins";
    int amount = 100;
};

struct AdNetworkSettings {
    double startDelay = 0.5;  // real seconds from Init to the start-complete callback
    bool neverStart = false;
    double loadDelay = 1.0;
    bool loadFails = false;
    double videoLength = 5.0;
    std::set<std::string> cappedPlacements;
    std::map<std::string, RewardSetting> rewards;  // by placement; others get the default
    RewardSetting defaultReward;
    std::deque<ShowOutcome> outcomes;
    std::optional<std::string> appKey;

    const RewardSetting& RewardFor(const std::string& placement) const;

    // The file's settings over the defaults; a broken or unreadable file is logged and the
    // defaults stay. A missing file is not an error.
    static AdNetworkSettings Load(const std::string& path);
    static std::optional<ShowOutcome> ParseOutcome(const std::string& word);
};

}  // namespace engine::ads
