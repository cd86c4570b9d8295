/*
 * Forwards the game's static ad calls to the AdNetwork of the current runtime, looked up again on
 * each call. Without a network, commands are dropped, queries answer false or nothing, and the
 * event getters hand out a substitute signal so that subscribing still works. Results come back
 * through the network's signals, not through return values.
 */
#include "engine/services/AdMediation.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/AdNetwork.h"

namespace engine::ads {
namespace {

// Without a network (a runtime that has none) nothing ever starts; callers still subscribe.
template <class S>
S& Unwired() {
    // There is one substitute per signal type, so events of the same type, such as opened and
    // closed, share it.
    static PerRun<S> signal;
    return *signal;
}

// The member pointer picks the event and also fixes the type of the substitute. A subscription
// made while there is no network stays on the substitute and does not move to a network that
// appears later.
template <class S>
S& SignalOf(S AdNetwork::*member) {
    AdNetwork* network = AdNetwork::Current();
    return network ? network->*member : Unwired<S>();
}

}  // namespace

std::string AdInfo::ToString() const {
    return "adUnit: " + adUnit + ", adNetwork: " + adNetwork + ", placement: " + placement;
}

std::string AdMediation::AppKeySetting(std::string_view shippedDefault) {
    // A variable that is set but empty counts as unset, and the search goes on to the network's
    // settings.
    if (const char* env = std::getenv("TOVRIK_AD_APP_KEY"); env && *env) return env;
    if (AdNetwork* network = AdNetwork::Current(); network && network->settings().appKey)
        return *network->settings().appKey;
    return std::string(shippedDefault);
}

void AdMediation::SetAdaptersDebug(bool enabled) {
    if (AdNetwork* n = AdNetwork::Current()) n->SetAdaptersDebug(enabled);
}
void AdMediation::SetConsent(bool consent) {
    if (AdNetwork* n = AdNetwork::Current()) n->SetConsent(consent);
}
void AdMediation::SetMetaData(const std::string& key, const std::string& value) {
    if (AdNetwork* n = AdNetwork::Current()) n->SetMetaData(key, value);
}
std::optional<bool> AdMediation::Consent() {
    AdNetwork* n = AdNetwork::Current();
    // An empty result can mean either that consent was never set or that there is no network.
    return n ? n->Consent() : std::nullopt;
}
std::optional<std::string> AdMediation::MetaData(const std::string& key) {
    AdNetwork* n = AdNetwork::Current();
    return n ? n->MetaData(key) : std::nullopt;
}
void AdMediation::OnApplicationPause(bool paused) {
    if (AdNetwork* n = AdNetwork::Current()) n->OnApplicationPause(paused);
}

// Either early return leaves the network unstarted, so this call leads to no completion callback.
// The network is looked for first, so without one an empty key gives only the warning.
void AdMediation::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    AdNetwork* n = AdNetwork::Current();
    if (!n) {
        Log::Warning("Ad network: this runtime has none; the SDK does not start");
        return;
    }
    // The simulated network needs no key; a real one would check it here. It goes nowhere else.
    if (appKey.empty()) {
        Log::Error("Ad network: Init without an application key");
        return;
    }
    n->Init(adUnits);
}

Signal<>& AdMediation::OnInitializationCompleted() {
    return SignalOf(&AdNetwork::initializationCompleted);
}

void AdMediation::LoadRewardedVideo() {
    if (AdNetwork* n = AdNetwork::Current()) n->LoadRewardedVideo();
}
bool AdMediation::IsRewardedVideoAvailable() {
    AdNetwork* n = AdNetwork::Current();
    return n && n->IsRewardedVideoAvailable();
}
bool AdMediation::IsRewardedVideoPlacementCapped(const std::string& placementName) {
    AdNetwork* n = AdNetwork::Current();
    // False also when there is no network, so a placement that is not capped may still have
    // nothing to show.
    return n && n->IsRewardedVideoPlacementCapped(placementName);
}
void AdMediation::ShowRewardedVideo(const std::string& placementName) {
    // With no network the request is dropped without a show-failed callback; with one, refusals
    // arrive through that event.
    if (AdNetwork* n = AdNetwork::Current()) n->ShowRewardedVideo(placementName);
}

Signal<const AdInfo&>& AdMediation::RewardedVideoOnAdOpenedEvent() {
    return SignalOf(&AdNetwork::opened);
}
Signal<const AdInfo&>& AdMediation::RewardedVideoOnAdClosedEvent() {
    return SignalOf(&AdNetwork::closed);
}
Signal<const AdInfo&>& AdMediation::RewardedVideoOnAdAvailableEvent() {
    return SignalOf(&AdNetwork::available);
}
Signal<>& AdMediation::RewardedVideoOnAdUnavailableEvent() {
    return SignalOf(&AdNetwork::unavailable);
}
Signal<const Placement&, const AdInfo&>& AdMediation::RewardedVideoOnAdRewardedEvent() {
    // For a video that earned its reward, this is raised before the closed event.
    return SignalOf(&AdNetwork::rewarded);
}
Signal<const AdError&, const AdInfo&>& AdMediation::RewardedVideoOnAdShowFailedEvent() {
    // A failed attempt raises neither opened nor closed, so cleanup tied to closed has to be done
    // here as well.
    return SignalOf(&AdNetwork::showFailed);
}
Signal<const Placement&, const AdInfo&>& AdMediation::RewardedVideoOnAdClickedEvent() {
    return SignalOf(&AdNetwork::clicked);
}

}  // namespace engine::ads
