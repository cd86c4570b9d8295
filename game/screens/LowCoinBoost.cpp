// The in-race screen's low-coin boost: the coin-ad button with its appearance and pulse, the
// confirmation through the coins-for-an-ad dialog, the rewarded video, and after an earned
// reward the coins flying from the button to the coin display and the count-up of its text.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/screens/BettingPanel.h"
#include "game/screens/CoinFlight.h"
#include "game/screens/CoinAmountText.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"
#include "game/screens/MapUIController.h"
#include "game/services/AdManager.h"

using engine::Ease;
using engine::GameObject;
using engine::Log;
using engine::RectTransform;
using engine::Tween;
using engine::Vec2;
using Tovrik::Core::PlayerData;

namespace {

constexpr float HIDE_TIME_SHARE = 0.7f;  // of the appearance's length

bool IsShown(const engine::Button& button) {
    return button.gameObject().activeSelf();
}

// The camera the screen's points are carried through: its canvas's, else the scene's main one.
engine::Camera* UiCamera(const GameObject& screen) {
    engine::Canvas* canvas = engine::Canvas::Enclosing(screen);
    if (canvas && canvas->worldCamera) return canvas->worldCamera.Get();
    return engine::Camera::main();
}

}  // namespace

// Decides from the balance and the ad state whether the button should be up. Two thresholds are
// used so that a balance hovering around one value does not make it flicker: it comes up below
// SHOW_REWARD_AD_THRESHOLD and goes at HIDE_REWARD_AD_THRESHOLD or above. With no video ready it
// goes at any balance.
void MapUIController::UpdateCoinAdsButtonVisibility() {
    if (!coinAdsButton) return;
    engine::Button& button = *coinAdsButton;
    AdManager* ads = AdManager::Instance();
    PlayerData* player = PlayerData::Instance();
    // Without a profile or an initialised ad service neither condition can be judged, so a visible
    // button is taken away and a hidden one stays hidden.
    if (!player || !ads || !ads->IsSDKInitialized()) {
        if (IsShown(button)) AnimateButton(button, false);
        return;
    }
    const bool ready = ads->IsRewardedVideoReady(COIN_REWARD_PLACEMENT);
    const int coins = player->CurrentCoins();
    if (coins < SHOW_REWARD_AD_THRESHOLD && ready) {
        const engine::Vec3 s = button.transform().localScale();
        // A button that is up and staying up is left alone, so repeated calls do not restart its
        // appearance or its pulse. One that is shrinking away, or active with a scale of
        // practically zero, still has to be animated in. The test is on the squared length: a
        // uniform scale of 0.001 gives 0.000003, far above the limit, and counts as visible.
        if (IsShown(button) && !_coinAdsButtonHiding && s.x * s.x + s.y * s.y + s.z * s.z >= 1e-10f)
            return;
        AnimateButton(button, true);
    } else if (ready && coins < HIDE_REWARD_AD_THRESHOLD) {
        // Between the thresholds the button keeps whatever state it has.
    } else if (IsShown(button)) {
        AnimateButton(button, false);
    }
}

// Switches the button to appearing or disappearing. The previous tween and the pulse are killed
// first, because each of them writes the same scale as the tween about to start. Turning round
// halfway is allowed, since neither branch sets a starting scale of its own.
void MapUIController::AnimateButton(engine::Button& button, bool show) {
    _coinAdsButtonTween.Kill();
    if (_coinAdsPulseTween.IsActive()) {
        _coinAdsPulseTween.Kill();
        // A pulse can be stopped anywhere in its swing, so the scale is put back to its resting
        // size before the next tween takes over.
        button.transform().SetLocalScale({1, 1, 1});
    }
    engine::Ref<engine::Button> ref(&button);
    // The object stays active while it shrinks, so this flag is what lets
    // UpdateCoinAdsButtonVisibility tell a button on its way out from one that stays.
    _coinAdsButtonHiding = !show;
    if (show) {
        // Activated before the tween, so that the growth can be seen.
        button.gameObject().SetActive(true);
        _coinAdsButtonTween =
            Tween::Scale(button.transform(), 1, coinAdsButtonAppearDuration)
                .SetEase(coinAdsButtonAppearEase)
                .SetUpdate(engine::UpdateMode::Real)
                .SetLink(gameObject())
                .OnComplete([this, ref] {
                    _coinAdsButtonTween = {};
                    // The pulse waits for the end of the appearance because both drive the scale.
                    // The reference and the active state are checked again, as they may have
                    // changed while the tween ran.
                    if (ref && IsShown(*ref)) StartCoinAdsPulseAnimation(*ref);
                });
    } else {
        // An appearance of 0.5 gives a disappearance of 0.35.
        _coinAdsButtonTween =
            Tween::Scale(button.transform(), 0, HIDE_TIME_SHARE * coinAdsButtonAppearDuration)
                .SetEase(Ease::InBack)
                .SetUpdate(engine::UpdateMode::Real)
                .SetLink(gameObject())
                .OnComplete([this, ref] {
                    // Deactivated only once the shrink is over, otherwise the button would vanish
                    // at once.
                    if (ref) ref->gameObject().SetActive(false);
                    _coinAdsButtonTween = {};
                    _coinAdsButtonHiding = false;
                });
    }
}

// Swings the scale back and forth between 1 and pulseTargetScale without end. It does not stop by
// itself: AnimateButton kills it before any other scale tween.
void MapUIController::StartCoinAdsPulseAnimation(engine::Button& button) {
    _coinAdsPulseTween.Kill();
    // The start of the tween is one end of the swing, so the scale must be exactly 1 before it is
    // created.
    button.transform().SetLocalScale({1, 1, 1});
    _coinAdsPulseTween = Tween::Scale(button.transform(), pulseTargetScale, pulseSingleDuration)
                             .SetEase(pulseEase)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetUpdate(engine::UpdateMode::Real)
                             .SetLink(gameObject());
}

void MapUIController::OnRewardedVideoAvailabilityChanged(bool available) {
    Log::Trace("[MapUIController] Rewarded Video for {0} availability changed: {1}",
               COIN_REWARD_PLACEMENT, engine::BoolText(available));
    // The reported value is only logged. Readiness is asked for again there, together with the
    // balance, so a video becoming available does not by itself bring up the button.
    UpdateCoinAdsButtonVisibility();
}

// Starts the exchange of a video for coins. The click only opens the confirmation; the video is
// requested from the first callback, and its result arrives in OnRewardedVideoAdClosed. The second
// callback ends the attempt without a video.
void MapUIController::OnCoinAdsButtonClicked() {
    // Set from the player's confirmation until the video's result comes back, so a second click
    // cannot start another request meanwhile.
    if (_isWatchingCoinAd) {
        Log::Warning(
            "[MapUIController] Already attempting to show or waiting for a coin ad to close.");
        return;
    }
    if (!confirmCoinAdPanel) {
        Log::Error("[MapUIController] ConfirmCoinAdPanel is not assigned! Cannot show confirmation.");
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedVideoReady(COIN_REWARD_PLACEMENT)) {
        Log::Warning(
            "[MapUIController] Rewarded Video not ready for placement: {} when CoinAdsButton was "
            "clicked. Trying to load.",
            COIN_REWARD_PLACEMENT);
        // Asks for a new video for a later click, then lets the visibility check take the button
        // away for as long as none is ready.
        if (ads) ads->LoadRewardedVideo();
        UpdateCoinAdsButtonVisibility();
        return;
    }
    // The betting panel goes only for a dialog that really comes up.
    if (bettingPanel && bettingPanel->IsShown() && confirmCoinAdPanel->CanShow()) {
        bettingPanel->Hide(false);
        Log::Info(
            "[MapUIController] BettingPanel was active and has been hidden before showing "
            "ConfirmCoinAdPanel.");
    }
    Log::Info("[MapUIController] CoinAdsButton clicked. Showing confirmation panel.");
    confirmCoinAdPanel->ShowPanel(
        coinRewardAmount,
        [this] {
            // Set before the request, so that a result reported at once clears it and is not
            // overwritten afterwards. Without an ad service the call with false below clears it in
            // the same way.
            _isWatchingCoinAd = true;
            Log::Info("[MapUIController] User confirmed. Showing Rewarded Video for placement: {}",
                      COIN_REWARD_PLACEMENT);
            // Tied to this screen: a video that ends after the race scene was left pays nothing
            // here, since the callback is not called.
            if (AdManager* service = AdManager::Instance())
                service->ShowRewardedVideo(
                    COIN_REWARD_PLACEMENT,
                    [this](bool earned) { OnRewardedVideoAdClosed(earned); }, this);
            else
                OnRewardedVideoAdClosed(false);
        },
        [this] {
            Log::Info(
                "[MapUIController] User declined to watch Rewarded Video from confirmation "
                "panel.");
            _isWatchingCoinAd = false;
        });
    // The last sibling is drawn on top, so the dialog covers the rest of its parent's children.
    confirmCoinAdPanel->transform().SetAsLastSibling();
}

// Ends the attempt and pays out an earned reward. The coins are credited before any animation
// starts, so the balance does not depend on the flight or the count-up finishing.
void MapUIController::OnRewardedVideoAdClosed(bool hasEarnedReward) {
    Log::Trace("[MapUIController] RewardedVideoAdClosed. HasEarnedReward: {}",
               engine::BoolText(hasEarnedReward));
    _isWatchingCoinAd = false;
    PlayerData* player = PlayerData::Instance();
    if (!hasEarnedReward) {
        Log::Info("[MapUIController] Player did not earn the reward.");
        UpdateCoinAdsButtonVisibility();
        return;
    }
    if (!player) {
        Log::Error("[MapUIController] PlayerData.Instance is null. Cannot credit the reward.");
        return;
    }
    Log::Info("[MapUIController] Player earned {} coins.", coinRewardAmount);
    // Read before the credit because the count-up starts here: with 300 coins and a reward of 200
    // the text runs from 300 to 500.
    const int before = player->CurrentCoins();
    player->AddCoins(coinRewardAmount);
    // The new balance may call for hiding the button, yet the coins take off from it. The flag
    // puts that decision off until AnimateCoinDisplayCount carries it out.
    _shouldUpdateCoinAdsButtonAfterAnimation = true;
    StartRoutine(AnimateRewardedCoinsToTarget(coinRewardAmount, before));
}

// Prepares the flight and hands back the routine of FlyCoins. The balance has already been
// credited, so when a reference, camera or parent is missing the display is simply refreshed and
// an empty routine returned. The amount is ignored: the number of flying coins is a setting of its
// own.
engine::Routine MapUIController::AnimateRewardedCoinsToTarget(int, int balanceBefore) {
    if (!animatedCoinPrefab) {
        Log::Error(
            "[MapUIController] AnimatedCoinPrefab is not assigned. Cannot animate the rewarded "
            "coins.");
        UpdateCoinsDisplay();
        return {};
    }
    if (!coinAdsButton || !coinDisplayTargetRect) {
        Log::Error(
            "[MapUIController] CoinAdsButton or CoinDisplayTargetRect is not assigned. Cannot "
            "determine animation path.");
        UpdateCoinsDisplay();
        return {};
    }
    engine::Camera* camera = UiCamera(gameObject());
    if (!camera) {
        Log::Error("[MapUIController] Cannot find a suitable UI Camera for coordinate conversion.");
        UpdateCoinsDisplay();
        return {};
    }
    // Coins are placed in this screen's own rectangle, or in the enclosing canvas's when the
    // screen has none.
    auto* parent = dynamic_cast<RectTransform*>(&transform());
    if (!parent) {
        engine::Canvas* canvas = engine::Canvas::Enclosing(gameObject());
        parent = canvas ? dynamic_cast<RectTransform*>(&canvas->transform()) : nullptr;
    }
    if (!parent) {
        UpdateCoinsDisplay();
        return {};
    }
    // The end value is read when the count starts, not when the flight does. If 300 coins became
    // 500 and 50 were spent during the flight, the text counts from 300 to 450.
    auto countUp = [this, balanceBefore] {
        if (PlayerData* player = PlayerData::Instance())
            StartRoutine(AnimateCoinDisplayCount(balanceBefore, player->CurrentCoins(),
                                                 rewardedNumberCountingDuration));
    };
    // With no coins to fly there is no landing to wait for, so the count starts straight away.
    if (numberOfCoinsToAnimateForReward <= 0) {
        countUp();
        return {};
    }
    // Screen-space canvases place their rectangles in screen pixels: a rectangle's world
    // position is its point on the screen.
    auto toParent = [parent, camera](Vec2 screen) {
        Vec2 local;
        // If the screen point cannot be projected onto the parent, it is used as a world point
        // instead, which works because the two coincide on such a canvas.
        if (!parent->ScreenPointToLocalPoint(screen, camera, local))
            local = parent->InverseTransformPoint(engine::Vec3{screen}).xy();
        return local;
    };
    // Taken once, so that the launch and landing sounds do not need the camera later on.
    const engine::Vec3 ear = camera->transform().position();
    const engine::Ref<RectTransform> target = coinDisplayTargetRect;
    // The move and the turn over the whole flight, the shrink after its first fifth, the fade
    // over its last three tenths.
    return FlyCoins({
        .coin = animatedCoinPrefab,
        .parent = parent,
        .owner = &gameObject(),
        .start = toParent(coinAdsButton->transform().position().xy()),
        .landing =
            [this, target, toParent](const RectTransform&) {
                // Each call picks a new random point. The spread is added in screen units before
                // the conversion, so a spread of 30 lands a coin at most 30 pixels from the
                // target's position.
                const Vec2 centre = target ? target->position().xy() : Vec2{};
                return toParent(centre + engine::Random::Default().NextInUnitDisc() *
                                             rewardedCoinTargetSpread);
            },
        .coins = numberOfCoinsToAnimateForReward,
        .duration = rewardedCoinAnimationDuration,
        .spawnInterval = rewardedCoinSpawnInterval,
        .shrink = {0.2f, 0.8f},
        .turn = {0, 1},
        .turnBy = false,
        .fade = {0.7f, 0.3f},
        .addFadeGroup = true,
        .inFlight = &_activeRewardedCoins,
        .onLaunch =
            [this, ear] {
                if (coinFlySoundForReward)
                    engine::AudioSource::PlayClipAtPoint(*coinFlySoundForReward, ear, 0.5f);
            },
        .onLand =
            [this, ear] {
                if (coinCollectSoundForReward)
                    engine::AudioSource::PlayClipAtPoint(*coinCollectSoundForReward, ear, 0.7f);
            },
        .onAllLanded = countUp,
    });
}

// Starts the count on the coin text and ends one frame later, without waiting for the count
// itself. The postponed button check is handed on to CountCoinText, or made at once when there is
// no label to count on.
engine::Routine MapUIController::AnimateCoinDisplayCount(int startAmount, int endAmount,
                                                         float duration) {
    auto evaluateButton = [this] {
        // Only a count that follows a reward carries the flag, so other counts leave the button
        // alone.
        if (!_shouldUpdateCoinAdsButtonAfterAnimation) return;
        UpdateCoinAdsButtonVisibility();
        _shouldUpdateCoinAdsButtonAfterAnimation = false;
    };
    engine::Text* label = playerCoinsText.Get();
    if (!label) {
        evaluateButton();
        co_return;
    }
    // Bound to this screen and its label: leaving the race mid-count writes to nothing gone.
    CountCoinText(*label, startAmount, endAmount, duration,
                  [](long long value) { return FormatCoinAmount(static_cast<int>(value)); },
                  evaluateButton)
        .SetLink(gameObject());
    co_await engine::NextFrame();
}

// Works on the same collection that FlyCoins receives as inFlight, so it reaches the coins of a
// flight still under way.
void MapUIController::DestroyRewardedCoins() {
    DestroyCoinsInFlight(_activeRewardedCoins);
}
