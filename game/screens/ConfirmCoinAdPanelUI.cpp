/*
 * Opens and closes a two-button dialog around a pair of actions supplied by the caller. ShowPanel
 * fills the labels, stores the actions and plays the pop-in, whose end starts the icon's pulse. A
 * button press runs its stored action first and then plays the pop-out, whose end switches the
 * panel off and drops both actions. One handle, _panelAppearTween, serves both directions, so
 * starting either one kills what is still running. Awake must come first: it wires the buttons and
 * sets _wired, without which ShowPanel refuses.
 */
#include "game/screens/ConfirmCoinAdPanelUI.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/DialogPop.h"

using engine::Log;

void ConfirmCoinAdPanelUI::Awake() {
    if (mainPanel && !panelCanvasGroup) {
        panelCanvasGroup = mainPanel->GetComponent<engine::CanvasGroup>();
        if (!panelCanvasGroup) {
            panelCanvasGroup = mainPanel->AddComponent<engine::CanvasGroup>();
            Log::Warning(
                "[ConfirmCoinAdPanelUI] The main panel had no CanvasGroup; one has been added. "
                "Please check the panel's setup.");
        }
    }
    // Without both buttons the dialog could open and never close: it stays inert instead.
    if (watchAdButton && declineButton) {
        // Both listeners are added or neither, so _wired alone tells OnDestroy that the two ids
        // are real and ShowPanel that the dialog can be answered.
        _watchListener = watchAdButton->onClick.AddListener([this] { OnWatchAdButtonClicked(); });
        _declineListener = declineButton->onClick.AddListener([this] { OnDeclineButtonClicked(); });
        _wired = true;
    } else {
        Log::Error(
            "[ConfirmCoinAdPanelUI] WatchAdButton or DeclineButton is not assigned. The dialog "
            "will not be shown.");
    }
    if (mainPanel) mainPanel->SetActive(false);
}

void ConfirmCoinAdPanelUI::OnDestroy() {
    if (_wired) {
        if (watchAdButton) watchAdButton->onClick.RemoveListener(_watchListener);
        if (declineButton) declineButton->onClick.RemoveListener(_declineListener);
    }
    // The sequence's completion callbacks capture this, so it must not outlive the component.
    _panelAppearTween.Kill();
    StopIconPulse();
}

// Tests in one place what showing checks in two: _wired in ShowPanel, the panel and its fade group
// in PlayAppear.
bool ConfirmCoinAdPanelUI::CanShow() const {
    return _wired && mainPanel && panelCanvasGroup;
}

// Stays true during the pop-out, since the panel is switched off when that ends; false while a
// parent of the panel is inactive.
bool ConfirmCoinAdPanelUI::IsShown() const {
    return mainPanel && mainPanel->activeInHierarchy();
}

void ConfirmCoinAdPanelUI::ShowPanel(int rewardAmount, std::function<void()> onConfirm,
                                     std::function<void()> onDecline,
                                     const std::string& customTitle,
                                     const std::string& customInfo) {
    Log::Trace("[ConfirmCoinAdPanelUI] ShowPanel() called.");
    if (!_wired) {
        Log::Error("[ConfirmCoinAdPanelUI] The dialog has no buttons to answer with. Not shown.");
        return;
    }
    if (titleText) titleText->text = customTitle.empty() ? DEFAULT_TITLE : customTitle;
    // With a reward of 50 the {0} becomes 50, between the colour and bold tags.
    if (messageText) messageText->text = fmt::format(fmt::runtime(MESSAGE_FORMAT), rewardAmount);
    if (infoText) {
        infoText->text = customInfo.empty() ? DEFAULT_INFO : customInfo;
        infoText->gameObject().SetActive(true);
    }
    _onConfirmAction = std::move(onConfirm);
    _onDeclineAction = std::move(onDecline);
    PlayAppear();
}

void ConfirmCoinAdPanelUI::PlayAppear() {
    if (!mainPanel || !panelCanvasGroup) {
        Log::Error(
            "[ConfirmCoinAdPanelUI] The main panel or its CanvasGroup is missing. The dialog "
            "cannot appear.");
        return;
    }
    Log::Trace("[ConfirmCoinAdPanelUI] Main panel active before showing: {}",
               mainPanel->activeSelf());
    mainPanel->SetActive(true);
    Log::Trace("[ConfirmCoinAdPanelUI] Main panel active after showing: {}",
               mainPanel->activeSelf());
    // A pop-out still running would otherwise go on to switch the panel off and clear the actions
    // just stored.
    _panelAppearTween.Kill();
    StopIconPulse();

    _panelAppearTween = DialogPop::In(mainPanel->transform(), *panelCanvasGroup,
                                      panelAppearDuration, panelAppearEase, gameObject())
                            .OnComplete([this] {
                                _panelAppearTween = {};
                                StartIconPulse();
                            });
}

void ConfirmCoinAdPanelUI::PlayDisappear() {
    if (!mainPanel || !panelCanvasGroup) return;
    StopIconPulse();
    _panelAppearTween.Kill();
    _panelAppearTween = DialogPop::Out(mainPanel->transform(), *panelCanvasGroup,
                                       panelDisappearDuration, panelDisappearEase, gameObject())
                            .OnComplete([this] {
                                // The actions are held until the pop-out has ended, then released
                                // with whatever they captured.
                                if (mainPanel) mainPanel->SetActive(false);
                                _panelAppearTween = {};
                                _onConfirmAction = {};
                                _onDeclineAction = {};
                            });
}

// The action first, while the dialog is still on screen; run from a copy, since an action may
// show the dialog again with new ones.
void ConfirmCoinAdPanelUI::OnWatchAdButtonClicked() {
    if (std::function<void()> action = _onConfirmAction) action();
    PlayDisappear();
}

void ConfirmCoinAdPanelUI::OnDeclineButtonClicked() {
    if (std::function<void()> action = _onDeclineAction) action();
    PlayDisappear();
}

void ConfirmCoinAdPanelUI::StartIconPulse() {
    if (!iconBoxRectTransform) return;
    StopIconPulse();
    // StopIconPulse resets the scale only if a pulse was active, so it is set here too and the
    // stroke starts from 1. With the defaults the icon grows to 1.1 in 0.5 s and shrinks back in
    // 0.5 s, until killed.
    iconBoxRectTransform->SetLocalScale({1, 1, 1});
    _iconBoxPulseTween = engine::Tween::Scale(*iconBoxRectTransform, iconBoxPulseScale,
                                              iconBoxPulseDuration)
                             .SetEase(iconBoxPulseEase)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetUpdate(engine::UpdateMode::Real)
                             .SetLink(gameObject());
}

void ConfirmCoinAdPanelUI::StopIconPulse() {
    if (!_iconBoxPulseTween.IsActive()) return;
    _iconBoxPulseTween.Kill();
    // A pulse can be stopped anywhere in its stroke, so the icon is put back to its resting scale.
    if (iconBoxRectTransform) iconBoxRectTransform->SetLocalScale({1, 1, 1});
}

void ConfirmCoinAdPanelUI::Describe(nlohmann::json& out) const {
    out["shown"] = IsShown();
    out["animating"] = _panelAppearTween.IsActive();
    out["iconPulsing"] = _iconBoxPulseTween.IsActive();
    out["hasConfirmAction"] = static_cast<bool>(_onConfirmAction);
    out["hasDeclineAction"] = static_cast<bool>(_onDeclineAction);
}
