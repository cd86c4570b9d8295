/*
 * Lets a driver script steer the simulated ad network. Ads takes the first word as the setting to
 * change and writes the rest into the current network's settings, which the network consults as it
 * starts, loads and shows; input that fits no form changes nothing and fails with the usage text.
 */
#include "engine/services/AdDriverCommands.h"

#include <cstdlib>

#include "engine/driver/ScriptDriver.h"
#include "engine/services/AdNetwork.h"

namespace engine::ads {
namespace {

constexpr const char* kUsage =
    "usage: ads next reward|skip|fail | ads load-delay SECONDS | ads load fail|ok | "
    "ads cap PLACEMENT | ads never-start | ads length SECONDS";

// The whole text must be a number that is not negative: "1.5" passes, while "1.5s", "-1" and an
// empty text fail.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && out >= 0;
}

DriverStep Ads(const std::string& args) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return DriverStep::Fail("ads: this run has no ad network");
    AdNetworkSettings& s = network->settings();
    auto [what, rest] = SplitFirstWord(args);
    double seconds = 0;
    if (what == "next") {
        auto outcome = AdNetworkSettings::ParseOutcome(rest);
        if (!outcome) return DriverStep::Fail(kUsage);
        // Outcomes queue up, and a show that passes the network's checks takes the oldest.
        s.outcomes.push_back(*outcome);
    } else if (what == "load-delay" && ParseSeconds(rest, seconds)) {
        s.loadDelay = seconds;
    } else if (what == "load" && (rest == "fail" || rest == "ok")) {
        // Read when a load completes, so it also affects one already under way, whereas a new load
        // delay applies only to later requests.
        s.loadFails = rest == "fail";
    } else if (what == "cap" && !rest.empty()) {
        s.cappedPlacements.insert(rest);
    } else if (what == "never-start" && rest.empty()) {
        s.neverStart = true;
    } else if (what == "length" && ParseSeconds(rest, seconds)) {
        s.videoLength = seconds;
    } else {
        return DriverStep::Fail(kUsage);
    }
    return DriverStep::Ok();
}

}  // namespace

void RegisterAdDriverCommands() {
    ScriptDriver::RegisterCommand(
        "ads",
        "ads next reward|skip|fail, load-delay S, load fail|ok, cap PLACEMENT, never-start, "
        "length S    what the simulated ad network does",
        Ads);
}

}  // namespace engine::ads
