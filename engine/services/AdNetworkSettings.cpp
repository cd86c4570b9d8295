/*
 * Turns the ad network's JSON file into a settings object and answers lookups on it. Load reads
 * and parses the text, and Apply copies the keys it finds over the built-in defaults, so an absent
 * key keeps its default. A file is taken whole or not at all: an exception from parsing or from
 * Apply leaves the caller with plain defaults.
 */
#include "engine/services/AdNetworkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::ads {

// The result refers into these settings, so it must not be kept past a change to the rewards or
// the end of the object.
const RewardSetting& AdNetworkSettings::RewardFor(const std::string& placement) const {
    auto it = rewards.find(placement);
    return it == rewards.end() ? defaultReward : it->second;
}

// The match is exact, so "Reward" with a capital gives nullopt.
std::optional<ShowOutcome> AdNetworkSettings::ParseOutcome(const std::string& word) {
    if (word == "reward") return ShowOutcome::Reward;
    if (word == "skip") return ShowOutcome::Skip;
    if (word == "fail") return ShowOutcome::Fail;
    return std::nullopt;
}

namespace {

// `reward` comes in as a copy of the fallback, and a field missing in `j` keeps that value.
RewardSetting ReadReward(const nlohmann::json& j, RewardSetting reward) {
    reward.name = j.value("name", reward.name);
    reward.amount = j.value("amount", reward.amount);
    return reward;
}

void Apply(const nlohmann::json& j, AdNetworkSettings& s) {
    s.startDelay = j.value("startDelay", s.startDelay);
    s.neverStart = j.value("neverStart", s.neverStart);
    s.loadDelay = j.value("loadDelay", s.loadDelay);
    s.loadFails = j.value("loadFails", s.loadFails);
    s.videoLength = j.value("videoLength", s.videoLength);
    if (j.contains("cappedPlacements"))
        for (const auto& p : j.at("cappedPlacements"))
            s.cappedPlacements.insert(p.get<std::string>());
    // Read before the named rewards, which start from it: a default amount of 50 and a reward
    // holding just the name "Gems" give 50 Gems.
    if (j.contains("defaultReward"))
        s.defaultReward = ReadReward(j.at("defaultReward"), s.defaultReward);
    if (j.contains("rewards"))
        for (const auto& [placement, reward] : j.at("rewards").items())
            s.rewards[placement] = ReadReward(reward, s.defaultReward);
    if (j.contains("outcomes"))
        for (const auto& o : j.at("outcomes")) {
            auto outcome = AdNetworkSettings::ParseOutcome(o.get<std::string>());
            // One unknown word throws, and Load then drops the whole file, including the keys
            // already applied.
            if (!outcome) throw std::invalid_argument("unknown outcome " + o.dump());
            s.outcomes.push_back(*outcome);
        }
    if (j.contains("adAppKey")) s.appKey = j.at("adAppKey").get<std::string>();
}

}  // namespace

AdNetworkSettings AdNetworkSettings::Load(const std::string& path) {
    AdNetworkSettings settings;
    if (path.empty() || !Exists(path)) return settings;
    auto text = ReadAllText(path);
    if (!text.Ok()) {
        Log::Error("The ad network settings could not be read: {}", text.error);
        return settings;
    }
    try {
        AdNetworkSettings loaded;
        Apply(nlohmann::json::parse(text.value), loaded);
        return loaded;
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message quotes what it read, and the file may hold the app key.
        Log::Error("The ad network settings {} are not valid JSON (byte {}) and were ignored.",
                   path, e.byte);
    } catch (const std::exception& e) {
        Log::Error("The ad network settings {} were ignored: {}", path, e.what());
    }
    return settings;
}

}  // namespace engine::ads
