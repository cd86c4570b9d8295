/*
 * Offers a locked map for an ad or for coins and reports the player's choice through callbacks; it
 * neither unlocks nor charges anything itself. ShowPanel stores the three callbacks, fills in the
 * texts, greys out a price the player cannot pay and starts the opening animation. The button
 * handlers call the stored callbacks. AnimatePanelDisappear blocks input, drops the callbacks and
 * deactivates the panel when its animation ends. Opening and closing share one tween handle, so
 * starting either stops the other.
 */
#include "game/screens/UnlockConfirmationPanelUI.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/screens/DialogPop.h"

using engine::Log;
using Tovrik::Core::PlayerData;

namespace {
const engine::Color UNAFFORDABLE{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void UnlockConfirmationPanelUI::Awake() {
    SetUp();
}

void UnlockConfirmationPanelUI::SetUp() {
    // Passed once, by Awake or the first ShowPanel, whichever comes first; a second pass would add
    // each listener again and make one press act twice.
    if (_setUp) return;
    _setUp = true;
    if (!mainPanel) mainPanel = &gameObject();
    if (!panelCanvasGroup) panelCanvasGroup = mainPanel->GetComponent<engine::CanvasGroup>();
    if (!panelCanvasGroup) panelCanvasGroup = mainPanel->AddComponent<engine::CanvasGroup>();
    if (watchAdButton)
        _watchListener = watchAdButton->onClick.AddListener([this] { OnWatchAdButtonClicked(); });
    if (cancelButton)
        _cancelListener = cancelButton->onClick.AddListener([this] { OnCancelButtonClicked(); });
    if (unlockWithCoinButton)
        _coinListener =
            unlockWithCoinButton->onClick.AddListener([this] { OnUnlockWithCoinButtonClicked(); });
}

// The listeners stay bound while the panel is hidden, since SetUp runs only once, so they are
// removed here and not on closing.
void UnlockConfirmationPanelUI::OnDestroy() {
    if (watchAdButton) watchAdButton->onClick.RemoveListener(_watchListener);
    if (cancelButton) cancelButton->onClick.RemoveListener(_cancelListener);
    if (unlockWithCoinButton) unlockWithCoinButton->onClick.RemoveListener(_coinListener);
    _panelAppearTween.Kill();
}

void UnlockConfirmationPanelUI::ShowPanel(const std::string& mapName,
                                          const std::string& mapSceneName, int coinPrice,
                                          std::function<void()> onWatchAd,
                                          std::function<void()> onUnlockWithCoin,
                                          std::function<void()> onCancel) {
    SetUp();
    // Each call replaces all three actions, so none is left over from a map offered earlier. An
    // empty function is allowed: its button then calls nothing.
    _onWatchAdAction = std::move(onWatchAd);
    _onUnlockWithCoinAction = std::move(onUnlockWithCoin);
    _onCancelAction = std::move(onCancel);
    Log::Trace("[UnlockConfirmationPanelUI] Showing unlock dialog for {} ({}).", mapName,
               mapSceneName);

    if (titleText) titleText->text = "UNLOCK MAP";
    if (messageText)
        messageText->text =
            fmt::format("Watch a video ad or\nspend {} coins to\nunlock {}?", coinPrice, mapName);
    if (unlockCoinPriceText)
        unlockCoinPriceText->text = fmt::format("UNLOCK FOR\n{} COINS", coinPrice);
    PlayerData* player = PlayerData::Instance();
    // With 300 coins and a price of 500 the button is disabled and its price turns grey. Without a
    // player both keep the state they had.
    if (unlockWithCoinButton && player) {
        const bool affordable = player->HasEnoughCoins(coinPrice);
        unlockWithCoinButton->interactable = affordable;
        if (unlockCoinPriceText)
            unlockCoinPriceText->color = affordable ? engine::Color::White() : UNAFFORDABLE;
    }
    if (mainPanel) mainPanel->SetActive(true);
    AnimatePanelAppear();
}

void UnlockConfirmationPanelUI::SetTakesInput(bool takesInput) {
    if (panelCanvasGroup) panelCanvasGroup->interactable = takesInput;
}

void UnlockConfirmationPanelUI::ClearActions() {
    _onWatchAdAction = nullptr;
    _onUnlockWithCoinAction = nullptr;
    _onCancelAction = nullptr;
}

void UnlockConfirmationPanelUI::AnimatePanelAppear() {
    if (!mainPanel || !panelCanvasGroup) {
        Log::Error(
            "UnlockConfirmationPanelUI: MainPanel or PanelCanvasGroup is null in "
            "AnimatePanelAppear.");
        return;
    }
    // A closing animation may still be running, and its completion would deactivate the panel that
    // is about to open.
    _panelAppearTween.Kill();
    mainPanel->SetActive(true);
    // The last close turned input off, so each opening has to turn it on again.
    SetTakesInput(true);
    _panelAppearTween = DialogPop::In(mainPanel->transform(), *panelCanvasGroup,
                                      panelAppearDuration, panelAppearEase, gameObject())
                            .OnComplete([this] { _panelAppearTween = {}; });
}

void UnlockConfirmationPanelUI::AnimatePanelDisappear() {
    // A panel that is already hidden has nothing to animate, and its actions are left as they are.
    if (!mainPanel || !panelCanvasGroup || !mainPanel->activeSelf()) return;
    _panelAppearTween.Kill();
    // Closing: no press may act any more, not even within the animation.
    SetTakesInput(false);
    ClearActions();
    _panelAppearTween = DialogPop::Out(mainPanel->transform(), *panelCanvasGroup,
                                       panelDisappearDuration, panelDisappearEase, gameObject())
                            .OnComplete([this] {
                                // Deactivated only at the end, because the closing animation needs
                                // the panel visible.
                                if (mainPanel) mainPanel->SetActive(false);
                                _panelAppearTween = {};
                                ClearActions();
                            });
}

void UnlockConfirmationPanelUI::OnWatchAdButtonClicked() {
    // Does not close the dialog; that is left to a call of HidePanelAfterAction. The coin button
    // works the same way, while cancel closes by itself.
    if (_onWatchAdAction) _onWatchAdAction();
}

void UnlockConfirmationPanelUI::OnUnlockWithCoinButtonClicked() {
    if (_onUnlockWithCoinAction) _onUnlockWithCoinAction();
}

void UnlockConfirmationPanelUI::OnCancelButtonClicked() {
    // The action has to run first, because AnimatePanelDisappear clears it.
    if (_onCancelAction) _onCancelAction();
    AnimatePanelDisappear();
}

void UnlockConfirmationPanelUI::Describe(nlohmann::json& out) const {
    out["animating"] = _panelAppearTween.IsActive();
    // Turns false as soon as closing starts, while animating is still true, so the two together
    // tell an opening panel from a closing one.
    out["hasActions"] =
        static_cast<bool>(_onWatchAdAction || _onUnlockWithCoinAction || _onCancelAction);
}
