/*
 * Simulates an ad network through timers and a queue of callbacks. Init and LoadRewardedVideo only
 * set a due time, and BeginFrame later turns it into the started or available state.
 * ShowRewardedVideo uses up the loaded video and opens an overlay; the show ends in FinishShow, by
 * the viewer's close, a scripted outcome or the end of its length. Events caused by calls from
 * outside go through Post, so they reach subscribers in a later BeginFrame.
 */
#include "engine/services/AdNetwork.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/services/AdOverlay.h"

namespace engine::ads {
namespace {

// This clock ignores the time scale, so a game paused at scale 0 still gets its starts, loads and
// video countdowns.
double Now() {
    return Time::realtimeSinceStartup();
}

}  // namespace

// Default settings built in place: moved from a temporary they trip GCC 12's false
// uninitialised-use warning.
AdNetwork::AdNetwork() = default;
AdNetwork::AdNetwork(AdNetworkSettings settings) : settings_(std::move(settings)) {}
AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::Current() {
    return Runtime::Exists() ? Runtime::Current().GetModule<AdNetwork>() : nullptr;
}

void AdNetwork::SetAdaptersDebug(bool enabled) {
    adaptersDebug_ = enabled;
    Log::Trace("Ad network: adapter debug {}", enabled ? "on" : "off");
}

void AdNetwork::SetConsent(bool consent) {
    consent_ = consent;
    Log::Trace("Ad network: consent {}", consent);
}

void AdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    metadata_[key] = value;
    Log::Trace("Ad network: metadata {} = {}", key, value);
}

std::optional<std::string> AdNetwork::MetaData(const std::string& key) const {
    auto it = metadata_.find(key);
    if (it == metadata_.end()) return std::nullopt;
    return it->second;
}

void AdNetwork::OnApplicationPause(bool paused) {
    paused_ = paused;
}

void AdNetwork::Init(const std::vector<AdUnit>& adUnits) {
    // A start still waiting for its time counts too. An Init under neverStart sets neither field,
    // so a later one is not ignored.
    if (started_ || startAt_) {
        Log::Warning("Ad network: already started; Init ignored");
        return;
    }
    Log::Trace("Ad network: starting with {} ad unit(s), consent {}", adUnits.size(),
               consent_ ? (*consent_ ? "given" : "refused") : "not set");
    if (settings_.neverStart) return;  // the start never completes
    startAt_ = Now() + settings_.startDelay;
}

void AdNetwork::LoadRewardedVideo() {
    // One load runs at a time, and a request made too early or with a video ready is dropped
    // without a callback.
    if (!started_ || available_ || loadDoneAt_) return;
    loadDoneAt_ = Now() + settings_.loadDelay;
}

bool AdNetwork::IsRewardedVideoPlacementCapped(const std::string& placementName) const {
    return settings_.cappedPlacements.count(placementName) > 0;
}

AdInfo AdNetwork::InfoFor(const std::string& placement) const {
    AdInfo info;
    info.placement = placement;
    return info;
}

void AdNetwork::ShowRewardedVideo(const std::string& placementName) {
    const AdInfo info = InfoFor(placementName);
    auto fail = [&](int code, std::string description) {
        Post([this, info, error = AdError{code, std::move(description)}] {
            showFailed.Raise(error, info);
        });
    };
    // The order of the checks decides which error is reported when several apply. None of these
    // four refusals uses up the loaded video or a scripted outcome.
    if (!started_) return fail(508, "The SDK has not started");
    if (showing_) return fail(510, "A video is already showing");
    if (IsRewardedVideoPlacementCapped(placementName))
        return fail(524, "Placement '" + placementName + "' is capped");
    if (!available_) return fail(509, "No ads to show");

    // The video is spent from here on, even if the scripted outcome is a failure, so another show
    // needs a new load.
    BecomeUnavailable();
    std::optional<ShowOutcome> outcome;
    if (!settings_.outcomes.empty()) {
        outcome = settings_.outcomes.front();
        settings_.outcomes.pop_front();
    }
    if (outcome == ShowOutcome::Fail) return fail(520, "The video could not be played");
    showing_ = Show{placementName, Now(), outcome};
    overlay_ = std::make_unique<AdOverlay>([this] { CloseVideo(); }, [this] { ClickVideo(); });
    overlay_->ShowSecondsLeft(settings_.videoLength);
    Post([this, info] {
        // The viewer may have closed the video before this runs; opened is still raised then,
        // ahead of closed.
        if (showing_) showing_->opened = true;
        opened.Raise(info);
    });
}

void AdNetwork::BecomeUnavailable() {
    available_ = false;
    Post([this] { unavailable.Raise(); });
}

void AdNetwork::CloseVideo() {
    // Closing early earns nothing: only the closed event follows.
    if (showing_) FinishShow(false);
}

void AdNetwork::ClickVideo() {
    if (!showing_) return;
    const RewardSetting& reward = settings_.RewardFor(showing_->placement);
    Post([this, p = Placement{showing_->placement, reward.name, reward.amount},
          info = InfoFor(showing_->placement)] { clicked.Raise(p, info); });
}

void AdNetwork::FinishShow(bool earned) {
    // Copied because the reset below destroys the show that holds it.
    const std::string placement = showing_->placement;
    const AdInfo info = InfoFor(placement);
    showing_.reset();
    overlay_.reset();
    // The reward is posted first, so a handler of closed can already know whether one was earned.
    if (earned) {
        const RewardSetting& reward = settings_.RewardFor(placement);
        Post([this, p = Placement{placement, reward.name, reward.amount}, info] {
            rewarded.Raise(p, info);
        });
    }
    Post([this, info] { closed.Raise(info); });
}

void AdNetwork::Post(std::function<void()> callback) {
    posted_.push_back(std::move(callback));
}

void AdNetwork::BeginFrame() {
    // What was posted before this frame; callbacks post further ones for the next.
    std::vector<std::function<void()>> due;
    // The swap leaves posted_ empty, so a callback that posts does not grow the list being walked.
    due.swap(posted_);
    for (auto& callback : due) callback();

    const double now = Now();
    if (startAt_ && now >= *startAt_) {
        startAt_.reset();
        // Set before the event, so its handler can request a load at once; with a load delay of 0
        // that load even completes further down in this same call.
        started_ = true;
        Log::Trace("Ad network: started");
        initializationCompleted.Raise();
    }
    if (loadDoneAt_ && now >= *loadDoneAt_) {
        // Cleared before the events, so a handler of unavailable can ask for another load straight
        // away.
        loadDoneAt_.reset();
        if (settings_.loadFails) {
            unavailable.Raise();
        } else {
            available_ = true;
            available.Raise(InfoFor(""));
        }
    }
    // A scripted outcome ends the video once it has opened; otherwise it plays its length.
    if (showing_ && showing_->opened) {
        if (showing_->outcome) {
            // The outcome applies in the frame that raised opened, and its events follow in the
            // next. Skip ends the show without a reward.
            FinishShow(*showing_->outcome == ShowOutcome::Reward);
        } else {
            // A 30 s video started at 100 shows 18 left at 112, and at 130 it finishes with the
            // reward.
            const double left = settings_.videoLength - (now - showing_->startedAt);
            if (left <= 0)
                FinishShow(true);
            else
                overlay_->ShowSecondsLeft(left);
        }
    }
}

}  // namespace engine::ads
