/*
 * Connects the race scene's on-screen controls to the race, the player's coins and rewarded ads.
 * Awake claims the scene's single slot, sets the starting visibility and subscribes to clicks and
 * signals; OnDestroy undoes those subscriptions and releases the slot. Button handlers hold little
 * logic of their own: they check references and state, then pass the request to GameManager, the
 * betting panel or the pause menu. Coin changes arrive through a signal and refresh both the
 * balance text and the ad button, and the race-start signal ends the pulse and hides the start
 * panel.
 */
#include "game/screens/MapUIController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/race/GameManager.h"
#include "game/screens/BettingPanel.h"
#include "game/screens/CoinAmountText.h"
#include "game/screens/ConfirmCoinAdPanelUI.h"
#include "game/screens/PauseMenu.h"
#include "game/services/AdManager.h"

using engine::Log;
using Tovrik::Core::GameManager;
using Tovrik::Core::GameState;
using Tovrik::Core::PlayerData;

void MapUIController::Awake() {
    // A controller that loses the claim stops before it subscribes to anything. The flag makes
    // OnEnable and OnDestroy return early too, so it neither refreshes the display nor releases
    // the slot held by the first one.
    if (!ClaimSceneInstance(*this)) {
        _duplicate = true;
        return;
    }
    CheckReferences();

    GameManager* race = GameManager::Instance();
    // Without a GameManager this is false, so the start panel is hidden and no pulse starts.
    const bool waiting = race && race->CurrentGameState() == GameState::WaitingToStart;
    if (uiStartPanel) uiStartPanel->SetActive(waiting);
    // Comes after the panel is switched on, because the pulse refuses a button that is not active
    // in the hierarchy, as one inside a hidden panel would be.
    if (waiting) StartStartButtonPulse();
    if (pauseMenuPanel) pauseMenuPanel->gameObject().SetActive(false);
    if (bettingPanel) bettingPanel->gameObject().SetActive(false);
    if (coinAdsButton) {
        coinAdsButton->gameObject().SetActive(false);
        coinAdsButton->transform().SetLocalScale({0, 0, 0});
    }
    if (confirmCoinAdPanel && confirmCoinAdPanel->mainPanel)
        confirmCoinAdPanel->mainPanel->SetActive(false);

    // The listeners are lambdas, which cannot be compared with each other, so the returned ids are
    // kept as the means to remove them in OnDestroy.
    if (startRaceButton)
        _startListener = startRaceButton->onClick.AddListener([this] { OnStartRaceClicked(); });
    if (openBettingButton)
        _openBettingListener =
            openBettingButton->onClick.AddListener([this] { OnOpenBettingClicked(); });
    if (pauseButton)
        _pauseListener = pauseButton->onClick.AddListener([this] { OnPauseClicked(); });
    if (coinAdsButton)
        _coinAdsListener = coinAdsButton->onClick.AddListener([this] { OnCoinAdsButtonClicked(); });
    if (PlayerData* player = PlayerData::Instance())
        player->OnCoinsChanged.Connect(this, [this](int coins) { OnPlayerCoinsChanged(coins); });
    // This signal belongs to the class and not to one GameManager, so it can outlive this
    // controller. The handler captures this, which makes the disconnect in OnDestroy necessary.
    _raceStartSubscription =
        GameManager::OnActualRaceStart.Connect(this, [this] { HandleActualRaceStart(); });
    if (AdManager::Instance())
        AdManager::OnRewardedAdAvailabilityChanged.Connect(
            this, [this](bool available) { OnRewardedVideoAvailabilityChanged(available); });

    // Actions are published under plain strings: renaming a method here does not rename its
    // action.
    PublishAction("OnStartRaceButtonPressed", [this] { OnStartRaceButtonPressed(); });
    PublishAction("OnOpenBettingClicked", [this] { OnOpenBettingClicked(); });
    PublishAction("OnPauseClicked", [this] { OnPauseClicked(); });
    UpdateCoinsDisplay();
}

// Only reports. Awake carries on with whatever is set, which is why the methods here test their
// references again before using them.
void MapUIController::CheckReferences() const {
    if (!startRaceButton) Log::Error("StartRaceButton chưa được gán trong MapUIController!");
    if (!openBettingButton) Log::Error("OpenBettingButton chưa được gán trong MapUIController!");
    if (!bettingPanel) Log::Error("BettingPanel chưa được gán trong MapUIController!");
    if (!coinAdsButton) Log::Error("CoinAdsButton chưa được gán!");
    // Also reported when a component is assigned but does not implement PauseMenu, since the cast
    // then gives null.
    if (!PausePanel())
        Log::Error("PauseMenuPanel (Script PausePanel) chưa được gán trong MapUIController!");
    if (!playerCoinsText)
        Log::Error("PlayerCoinsText (text xu chính) chưa được gán trong MapUIController!");
    if (!coinDisplayTargetRect)
        Log::Error(
            "CoinDisplayTargetRect (RectTransform của khu vực hiển thị xu chính) chưa được gán "
            "trong MapUIController!");
}

void MapUIController::OnEnable() {
    if (_duplicate) return;
    Log::Trace("[MapUIController] OnEnable");
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    UpdateCoinsDisplay();
    UpdateCoinAdsButtonVisibility();
}

void MapUIController::OnDisable() {
    // Both tweens end before the scale is written, or a running one could overwrite the zero on
    // its next step.
    _coinAdsButtonTween.Kill();
    _coinAdsPulseTween.Kill();
    if (coinAdsButton) coinAdsButton->transform().SetLocalScale({0, 0, 0});
}

void MapUIController::OnDestroy() {
    if (_duplicate) return;
    ReleaseSceneInstance(*this);
    if (startRaceButton) startRaceButton->onClick.RemoveListener(_startListener);
    if (openBettingButton) openBettingButton->onClick.RemoveListener(_openBettingListener);
    if (pauseButton) pauseButton->onClick.RemoveListener(_pauseListener);
    if (coinAdsButton) coinAdsButton->onClick.RemoveListener(_coinAdsListener);
    if (PlayerData* player = PlayerData::Instance()) player->OnCoinsChanged.Disconnect(this);
    _startButtonTween.Kill();
    _coinAdsButtonTween.Kill();
    // The test has to precede the Kill below, which would make it false. A visible button caught
    // in mid-pulse, for example at scale 1.06, goes back to full size.
    if (_coinAdsPulseTween.IsActive() && coinAdsButton &&
        coinAdsButton->gameObject().activeSelf())
        coinAdsButton->transform().SetLocalScale({1, 1, 1});
    _coinAdsPulseTween.Kill();
    GameManager::OnActualRaceStart.Disconnect(_raceStartSubscription);
    AdManager::OnRewardedAdAvailabilityChanged.Disconnect(this);
    DestroyRewardedCoins();
}

// The reference is held as a plain component, so the interface is reached by a runtime cast; null
// means unset or of another type.
PauseMenu* MapUIController::PausePanel() const {
    return dynamic_cast<PauseMenu*>(pauseMenuPanel.Get());
}

void MapUIController::StartStartButtonPulse() {
    if (!startRaceButton || !startRaceButton->gameObject().activeInHierarchy()) return;
    _startButtonTween.Kill();
    engine::Transform& button = startRaceButton->transform();
    // The tween starts from the current scale, so a restart in mid-pulse would otherwise swing
    // from there. With the defaults the button grows from 1 to 1.05 in 0.8 s and returns in
    // another 0.8 s, without end.
    button.SetLocalScale({1, 1, 1});
    _startButtonTween = engine::Tween::Scale(button, pulseScale, pulseDuration)
                            .SetEase(engine::Ease::InOutSine)
                            .SetLoops(-1, engine::LoopType::Yoyo);
}

void MapUIController::UpdateCoinsDisplay() {
    PlayerData* player = PlayerData::Instance();
    if (playerCoinsText && player) playerCoinsText->text = FormatCoinAmount(player->CurrentCoins());
}

// The new balance passed in is ignored; the text is rebuilt from PlayerData, the same source Awake
// and OnEnable use.
void MapUIController::OnPlayerCoinsChanged(int) {
    UpdateCoinsDisplay();
    UpdateCoinAdsButtonVisibility();
}

void MapUIController::OnStartRaceClicked() {
    GameManager* race = GameManager::Instance();
    if (!race) {
        Log::Error("GameManager.Instance is null. Cannot start race.");
        return;
    }
    race->StartRaceButtonPressed();
}

void MapUIController::OnStartRaceButtonPressed() {
    if (GameManager* race = GameManager::Instance()) race->StartRaceButtonPressed();
}

void MapUIController::OnOpenBettingClicked() {
    if (!bettingPanel) {
        Log::Error("[MapUIController] BettingPanel reference is missing!");
        return;
    }
    if (bettingPanel->IsShown()) {
        Log::Info("[MapUIController] Betting panel đã được hiển thị rồi.");
        return;
    }
    // A missing CanvasGroup only earns a warning; the panel is shown all the same.
    if (!bettingPanel->canvasGroup && !bettingPanel->GetComponent<engine::CanvasGroup>())
        Log::Warning(
            "[MapUIController] BettingPanel has no CanvasGroup and may not display correctly.");
    bettingPanel->Show();
    Log::Info("[MapUIController] Betting panel opened.");
}

void MapUIController::OnPauseClicked() {
    GameManager* race = GameManager::Instance();
    PauseMenu* pause = PausePanel();
    if (!race || !pause) return;
    const GameState state = race->CurrentGameState();
    // Pausing is accepted only while racing, so a press before the start or after the finish
    // leaves both the race and the menu untouched.
    if (state != GameState::Racing) {
        Log::Warning("[MapUIController] Cannot pause game. Current state is {}, not Racing.",
                     state);
        return;
    }
    race->PauseGame();
    pauseMenuPanel->gameObject().SetActive(true);
    // Set before the animation starts and on every pause. PausePanel calls it once its hide has
    // played, so the race stays paused until the menu has faded.
    pause->onResumeCallback = [this] { OnResumeClicked(); };
    pause->PlayShowAnimation();
    Log::Info("Game paused from MapUIController");
}

void MapUIController::OnResumeClicked() {
    GameManager* race = GameManager::Instance();
    // The pause menu stays active after its fade, merely invisible, so this test still passes when
    // the callback arrives.
    if (!race || !pauseMenuPanel || !pauseMenuPanel->gameObject().activeInHierarchy()) return;
    race->ResumeGame();
    Log::Info("Game resumed from MapUIController's callback");
}

void MapUIController::HandleActualRaceStart() {
    HideStartUI();
}

void MapUIController::HideStartUI() {
    if (_startButtonTween.IsActive()) _startButtonTween.Kill(true);
    _startButtonTween = {};
    if (uiStartPanel) uiStartPanel->SetActive(false);
    Log::Info("[MapUIController] Start UI (uiStartPanel) hidden due to race start.");
}

// Falls back from the assigned area to the text's own rectangle, warning on each such call, and
// then to null, which callers must expect.
engine::RectTransform* MapUIController::GetMainCoinDisplayTargetRect() const {
    if (coinDisplayTargetRect) return coinDisplayTargetRect.Get();
    if (!playerCoinsText) return nullptr;
    Log::Warning(
        "[MapUIController] CoinDisplayTargetRect is not assigned; using the rectangle of "
        "PlayerCoinsText instead. The coin effect may be off if the icon was meant to be "
        "included.");
    return &playerCoinsText->rectTransform();
}

void MapUIController::Describe(nlohmann::json& out) const {
    out["isInstance"] = Instance() == this;
    // Reads the panel's own switch, so a panel under an inactive parent still counts as shown.
    out["startPanelShown"] = uiStartPanel && uiStartPanel->activeSelf();
    out["startButtonPulsing"] = _startButtonTween.IsActive();
    out["coinAdsButtonShown"] = coinAdsButton && coinAdsButton->gameObject().activeSelf();
    out["watchingCoinAd"] = _isWatchingCoinAd;
    out["rewardedCoinsInFlight"] = _activeRewardedCoins.size();
}
