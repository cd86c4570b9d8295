/*
 * Decides when to offer the day's coins, shows the panel and pays out the answer. Start launches a
 * routine that waits for consent, the ad SDK and a free menu, then calls ShowPanelIfEligible,
 * which works out the streak day and keeps its coins in _currentCalculatedReward for the claim. A
 * plain claim goes straight to ProcessClaim; a doubled one goes through AttemptClaimX2 and reaches
 * it from the video's callback. A claim, a failed video and a skip all end in
 * HidePanelWithAnimation. While the panel is open, ad availability events keep the x2 button in
 * step through UpdateX2ButtonState.
 */
#include "game/screens/DailyRewardManager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayerData.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacementNames.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConsentManager.h"

using engine::Log;
using engine::Sequence;
using engine::Tween;
using Tovrik::Core::PlayerData;

namespace {

constexpr const char* PLACEMENT = AdPlacementNames::DAILY_REWARD_X2_PLACEMENT;

// A true answer also means that Instance() is not null, which VideoReady relies on.
bool SdkReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsSDKInitialized();
}

// Asked only once the SDK runs: before that no video can be ready, and asking would only warn.
bool VideoReady() {
    return SdkReady() && AdManager::Instance()->IsRewardedVideoReady(PLACEMENT);
}

// No consent manager counts as settled; otherwise the display routine would wait for ever where
// there is none.
bool ConsentSettled() {
    ConsentManager* consent = ConsentManager::Instance();
    return !consent || consent->IsConsentProcessCompleted();
}

// The menu is on screen and no consent dialog (a re-open from the settings) covers it.
bool MenuIsFree() {
    ConsentManager* consent = ConsentManager::Instance();
    return engine::Runtime::Current().scenes().activeName() == DailyRewardManager::MENU_SCENE &&
           !(consent && consent->IsDialogUp());
}

void Send(const std::string& name, const AnalyticsManager::Parameters& parameters = {}) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(name, parameters);
}

// The stored streak plus one, as the events report it. After a missed day this is not the day
// the panel shows, which starts again at 1.
int NextStoredStreak() {
    PlayerData* player = PlayerData::Instance();
    return (player ? player->DailyStreak() : 0) + 1;
}

}  // namespace

// Only a claim dated exactly yesterday continues the streak. With a stored streak of 4, a last
// claim yesterday gives 5; one two days ago, one today or a date that cannot be parsed gives 1.
// The panel passes the UTC date as today, so its day turns at midnight UTC, not at the player's
// local midnight.
int DailyRewardManager::StreakDayFor(int storedStreak, const std::string& lastClaimISO,
                                     engine::Date today) {
    const std::optional<engine::Date> last = engine::ParseDate(lastClaimISO);
    return last && *last == today.AddDays(-1) ? storedStreak + 1 : 1;
}

// Days count from 1, the table from 0. With the default seven entries day 3 reads index 2, 700
// coins, and day 9 is clamped to 7 and reads 2500. An empty table would give clamp an upper bound
// of 0 below its lower bound of 1, so ShowPanelIfEligible tests for that first.
int DailyRewardManager::RewardForDay(const std::vector<int>& table, int day) {
    const int last = static_cast<int>(table.size());
    return table[static_cast<std::size_t>(std::clamp(day, 1, last) - 1)];
}

void DailyRewardManager::Awake() {
    if (!ClaimInstance(*this)) {
        // The flag makes Start and OnDestroy return at once, so a duplicate neither offers a
        // reward nor listens for ads.
        _duplicate = true;
        return;
    }
    PublishAction("SkipDailyReward", [this] { SkipDailyReward(); });
    if (dailyRewardPanelObject) dailyRewardPanelObject->SetActive(false);
    if (panelContentTransform) panelContentTransform->SetLocalScale({0, 0, 0});
    if (claimX2ButtonTransform) {
        // The button's resting pose and colour, read before any effect has changed them.
        // StopX2ButtonEffects puts them back and the loops build their targets from them, so
        // reading them in mid-effect would make a half-animated pose the new rest.
        _originalX2ButtonPosition = claimX2ButtonTransform->localPosition();
        _originalX2ButtonScale = claimX2ButtonTransform->localScale();
        _originalX2ButtonRotation = claimX2ButtonTransform->localRotation();
        _x2ButtonImage = claimX2ButtonTransform->GetComponent<engine::Image>();
        if (_x2ButtonImage) _originalX2ButtonColor = _x2ButtonImage->color;
    }
}

void DailyRewardManager::Start() {
    if (_duplicate) return;
    Log::Trace(
        "[DailyRewardManager] Settings: {} reward days, additional display delay {:.2f}s, testing "
        "{}, x2 button effects {}.",
        rewardTable.size(), additionalDisplayDelay, engine::BoolText(enableTesting),
        engine::BoolText(enableX2ButtonEffects));
    AdManager::OnRewardedAdAvailabilityChanged.Connect(
        this, [this](bool available) { OnRewardedAdAvailabilityChangedHandler(available); });
    StartRoutine(ShowPanelAfterAdInitAttempt());
}

void DailyRewardManager::OnDestroy() {
    if (_duplicate) return;
    // The signal is static and its handler captures this, so it must be disconnected before the
    // object goes.
    AdManager::OnRewardedAdAvailabilityChanged.Disconnect(this);
    _panelAnimSequence.Kill();
    _x2ButtonEffectSequence.Kill();
}

engine::Routine DailyRewardManager::ShowPanelAfterAdInitAttempt() {
    if (enableTesting) {
        Log::Warning("[DailyRewardManager] TEST MODE: Showing panel immediately.");
        ShowPanelIfEligible();
        co_return;
    }
    // The ad service's start waits for the player's consent, and so does its grace time.
    co_await engine::WaitUntil(ConsentSettled);
    float waited = 0;
    while (!SdkReady()) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
        // Giving up on the SDK does not give up the reward: the panel still comes, with its x2
        // button disabled until an availability event finds a video ready.
        if (waited > AD_SDK_WAIT_LIMIT) {
            Log::Warning(
                "[DailyRewardManager] AdManager SDK not initialized after 7s. Continuing with "
                "delay sequence.");
            break;
        }
    }
    Log::Trace("[DailyRewardManager] AdManager wait completed in {:.2f}s", waited);
    // With no additional delay and a free menu, the panel comes about 1 s after the SDK is up, or
    // a little over 7 s after consent if the SDK never starts, without this extra second.
    if (SdkReady()) co_await engine::WaitSeconds(1);  // time for the videos to load
    co_await engine::WaitSeconds(additionalDisplayDelay);
    // A player who left the menu meanwhile is offered the reward on coming back.
    co_await engine::WaitUntil(MenuIsFree);
    ShowPanelIfEligible();
}

void DailyRewardManager::ShowPanelIfEligible() {
    PlayerData* player = PlayerData::Instance();
    if (!enableTesting) {
        // Of the exits below, those final for this run (already claimed, panel parts not assigned,
        // empty table) set the flag, so later calls return here. A missing PlayerData leaves it
        // clear, and a later call can still show the panel.
        if (_panelShownThisSession) return;
        if (!player) {
            Log::Error(
                "[DailyRewardManager] PlayerData.Instance is null. Cannot check daily reward.");
            return;
        }
        if (!player->CanClaimDailyReward()) {
            Log::Info("[DailyRewardManager] Daily reward already claimed today or not eligible.");
            _panelShownThisSession = true;
            return;
        }
    } else if (!player) {
        Log::Error("[DailyRewardManager] PlayerData.Instance is null even in testing. Cannot proceed.");
        return;
    }
    if (!dailyRewardPanelObject || !streakText || !rewardAmountText || !claimButton ||
        !claimX2Button || !panelContentTransform) {
        Log::Error(
            "[DailyRewardManager] UI references for Daily Reward Panel are not assigned. Cannot "
            "show panel.");
        _panelShownThisSession = true;
        return;
    }
    if (rewardTable.empty()) {
        Log::Error("[DailyRewardManager] rewardTable is empty. Cannot show panel.");
        _panelShownThisSession = true;
        return;
    }

    const int day =
        StreakDayFor(player->DailyStreak(), player->LastClaimISO(), engine::DateTime::UtcToday());
    // Kept in the field so that the claim is based on the amount shown, even if UTC midnight
    // passes while the panel is open.
    _currentCalculatedReward = RewardForDay(rewardTable, day);

    dailyRewardPanelObject->SetActive(true);
    if (panelCanvasGroup) panelCanvasGroup->interactable = true;
    streakText->text = fmt::format("Day {0}", day);
    rewardAmountText->text = engine::FormatN0(_currentCalculatedReward);
    // The panel can be shown more than once in the manager's life; without clearing, each showing
    // would add a listener and one press would claim several times.
    claimButton->onClick.RemoveAllListeners();
    claimButton->onClick.AddListener([this] { ProcessClaim(false); });
    claimX2Button->onClick.RemoveAllListeners();
    claimX2Button->onClick.AddListener([this] { AttemptClaimX2(); });
    UpdateX2ButtonState();

    // A hide still in progress would go on shrinking the content and then switch the panel off.
    _panelAnimSequence.Kill();
    Sequence appear = Sequence::Create();
    panelContentTransform->SetLocalScale({0, 0, 0});
    appear.Insert(0, Tween::Scale(*panelContentTransform, 1, panelAppearDuration)
                         .SetEase(panelAppearEase));
    if (rewardItemTransform) {
        rewardItemTransform->SetLocalScale({1, 1, 1});
        const engine::Vec3 punch{itemPunchScale, itemPunchScale, itemPunchScale};
        // The punch starts halfway through the pop: with the defaults it runs from 0.25 s to 0.55
        // s, past the pop's end at 0.5 s. The completion below, and with it the x2 button's loop,
        // waits for the later end.
        appear.Insert(0.5f * panelAppearDuration,
                      Tween::PunchScale(*rewardItemTransform, punch, itemPunchDuration, 10, 1));
    }
    appear.SetLink(gameObject()).OnComplete([this] {
        if (claimX2Button && claimX2Button->interactable) StartX2ButtonEffects();
    });
    _panelAnimSequence = appear;

    if (!enableTesting) _panelShownThisSession = true;
    Log::Trace("[DailyRewardManager] Showing Daily Reward Panel. Streak to show: Day {0}, Reward: {1}",
               day, _currentCalculatedReward);
    if (day > static_cast<int>(rewardTable.size()))
        Log::Trace(
            "[DailyRewardManager] Player reached max streak! Day {0} receives max reward: {1} "
            "coins.",
            day, _currentCalculatedReward);
    Send("daily_reward_panel_shown", {{"streak_day", day}});
}

void DailyRewardManager::ProcessClaim(bool isDoubled) {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    StopAcceptingPresses();
    const int amount = isDoubled ? 2 * _currentCalculatedReward : _currentCalculatedReward;
    player->ProcessClaimDailyReward(amount);
    Log::Info("[DailyRewardManager] Claimed {0}reward: {1} coins.", isDoubled ? "X2 " : "", amount);
    // reward_amount is the single figure: a doubled claim on a 700 day pays 1400 and reports 700
    // with is_doubled true. streak_day is read after the claim call, whereas the events sent
    // before a claim use NextStoredStreak.
    Send("daily_reward_claimed", {{"streak_day", player->DailyStreak()},
                                  {"reward_amount", _currentCalculatedReward},
                                  {"is_doubled", isDoubled}});
    if (isDoubled) Send("daily_reward_doubled", {{"streak_day", player->DailyStreak()}});
    HidePanelWithAnimation();
}

void DailyRewardManager::AttemptClaimX2() {
    // Asked again at the press, since a video that was ready at the button's last update may be
    // gone.
    if (!VideoReady()) {
        Log::Warning("[DailyRewardManager] Rewarded Ad not ready for X2 claim.");
        PlayX2ButtonDisabledEffect();
        UpdateX2ButtonState();
        return;
    }
    // One video per panel: the buttons stay refused until the panel is hidden.
    StopAcceptingPresses();
    PlayX2ButtonClickEffect();
    Send("daily_reward_x2_attempt", {{"streak_day", NextStoredStreak()}});
    AdManager::Instance()->ShowRewardedVideo(
        PLACEMENT,
        [this](bool rewarded) {
            if (rewarded) {
                Log::Info("[DailyRewardManager] Rewarded Ad successful for X2 Daily Reward.");
                ProcessClaim(true);
                Send("daily_reward_x2_success");
            } else {
                // No reward from the video means no coins at all, not even the single amount; the
                // panel closes just the same.
                Log::Warning(
                    "[DailyRewardManager] Rewarded Ad failed or was skipped. User will not "
                    "receive X2 reward through ad.");
                HidePanelWithAnimation();
                Send("daily_reward_x2_failed_or_skipped");
            }
        },
        this);
}

void DailyRewardManager::SkipDailyReward() {
    Log::Info("[DailyRewardManager] Daily reward skipped by user for this session.");
    StopAcceptingPresses();
    Send("daily_reward_skipped_manually", {{"streak_day_would_be", NextStoredStreak()}});
    HidePanelWithAnimation();
    // Set even if no panel is open yet: after a skip during the wait, the routine's
    // ShowPanelIfEligible returns early, unless enableTesting is on.
    _panelShownThisSession = true;
}

void DailyRewardManager::HidePanelWithAnimation() {
    if (!dailyRewardPanelObject || !dailyRewardPanelObject->activeInHierarchy()) return;
    StopX2ButtonEffects();
    _panelAnimSequence.Kill();
    Sequence hide = Sequence::Create();
    if (!panelContentTransform) {
        dailyRewardPanelObject->SetActive(false);
    } else {
        hide.Append(Tween::Scale(*panelContentTransform, 0, panelDisappearDuration)
                        .SetEase(panelDisappearEase))
            .OnComplete([this] {
                if (dailyRewardPanelObject) dailyRewardPanelObject->SetActive(false);
            });
    }
    hide.SetLink(gameObject());
    _panelAnimSequence = hide;
}

bool DailyRewardManager::PanelOpen() const {
    return dailyRewardPanelObject && dailyRewardPanelObject->activeInHierarchy();
}

void DailyRewardManager::StopAcceptingPresses() {
    if (panelCanvasGroup) panelCanvasGroup->interactable = false;
}

void DailyRewardManager::UpdateX2ButtonState() {
    if (!claimX2Button) return;
    const bool ready = VideoReady();
    // Read before it is overwritten, because an effect is due only on a change: a video that stays
    // ready leaves the running loop alone instead of restarting it.
    const bool was = claimX2Button->interactable;
    claimX2Button->interactable = ready;
    if (adNotReadyIndicator) adNotReadyIndicator->SetActive(!ready);
    if (!PanelOpen() || was == ready) return;
    if (ready) {
        PlayX2ButtonEnabledEffect();
    } else {
        // Stopping resets the button's position and alpha, so it comes first; the other way round
        // it would disturb the shake and fade just started.
        StopX2ButtonEffects();
        PlayX2ButtonDisabledEffect();
    }
}

// The SDK is asked afresh; the event's value may be older than its answer.
void DailyRewardManager::OnRewardedAdAvailabilityChangedHandler(bool) {
    if (PanelOpen()) UpdateX2ButtonState();
}

void DailyRewardManager::Describe(nlohmann::json& out) const {
    out["panelShownThisSession"] = _panelShownThisSession;
    out["currentCalculatedReward"] = _currentCalculatedReward;
    // Without a fade group there is nothing to refuse presses with, so an open panel then counts
    // as accepting them.
    out["acceptingPresses"] = PanelOpen() && (!panelCanvasGroup || panelCanvasGroup->interactable);
    out["x2EffectsRunning"] = _x2ButtonEffectSequence.IsActive();
}
