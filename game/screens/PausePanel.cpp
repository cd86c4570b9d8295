/*
 * Animates the pause menu and carries out the player's choice once the menu has gone.
 * PlayShowAnimation drops the panel in and then chains to PopInElements; a choice runs the
 * reverse, shrinking the elements through PlayHideAnimation and then fading the panel in FadeOut,
 * whose completion runs the chosen action. Four sequences hold these stages, and KillAnimations
 * clears them before a show or a hide begins, so the two never compete for the same values. Awake
 * must have run first, as it records the resting position and gathers the elements the animations
 * use.
 */
#include "game/screens/PausePanel.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/race/GameManager.h"
#include "game/race/UserMapLoader.h"
#include "game/screens/SettingsPanelUI.h"

using engine::Ease;
using engine::Log;
using engine::Sequence;
using engine::Tween;
using engine::UpdateMode;
using Tovrik::Core::GameManager;

namespace {
// With the default animationDuration of 0.3 s this gives 0.21 s.
constexpr float HIDE_SHARE = 0.7f;  // of animationDuration: the show's fade and the hide
constexpr float DROP_HEIGHT = 100;  // the panel drops onto its place from this far above
constexpr float SHOWN_FROM_SCALE = 0.5f;
constexpr float PANEL_OVERSHOOT = 1.3f;
constexpr float ELEMENT_OVERSHOOT = 1.5f;
}  // namespace

void PausePanel::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    if (!panelTransform) panelTransform = dynamic_cast<engine::RectTransform*>(&transform());
    // Taken before any animation moves the panel. Show and hide both measure from this value and
    // not from the current position, so an interrupted animation cannot make the panel drift.
    if (panelTransform) _restingPosition = panelTransform->anchoredPosition();

    const std::pair<engine::Ref<engine::Button>&, void (PausePanel::*)()> choices[] = {
        {resumeButton, &PausePanel::OnResumeClicked},
        {restartButton, &PausePanel::OnRestartClicked},
        {mainMenuButton, &PausePanel::OnMainMenuClicked},
        {settingsButton, &PausePanel::OnSettingsClicked},
    };
    // Buttons that are not set are skipped. Each binding keeps the button next to its id, because
    // OnDestroy needs both to remove the listener.
    for (const auto& [button, choice] : choices)
        if (button)
            _bindings.push_back(
                {button, button->onClick.AddListener([this, choice] { (this->*choice)(); })});
    CollectUIElements();
}

void PausePanel::OnDestroy() {
    for (const Binding& b : _bindings)
        if (b.button) b.button->onClick.RemoveListener(b.id);
    _bindings.clear();
    KillAnimations();
}

void PausePanel::KillAnimations() {
    for (Sequence* s : {&_show, &_popIn, &_shrink, &_fade}) s->Kill();
    // Tweens aimed directly at the panel, the group or an element are ended as well, so nothing
    // left over keeps writing to their scale, position or alpha.
    if (panelTransform) Tween::KillTarget(*panelTransform);
    if (canvasGroup) Tween::KillTarget(*canvasGroup);
    for (const auto& element : uiElements)
        if (element) Tween::KillTarget(*element);
}

void PausePanel::CollectUIElements() {
    uiElements.clear();
    if (panelTitle)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&panelTitle->transform()))
            uiElements.emplace_back(rect);
    // The order here is the order of appearance, and its reverse is the order of leaving.
    for (const auto* button : {&resumeButton, &restartButton, &mainMenuButton, &settingsButton})
        if (*button) uiElements.emplace_back(&(*button)->rectTransform());
    // Elements wait at scale zero, so the panel drops in without them until PopInElements runs.
    for (const auto& element : uiElements) element->SetLocalScale({0, 0, 0});
}

void PausePanel::Initialize(std::function<void()> resumeCallback) {
    onResumeCallback = std::move(resumeCallback);
    PlayShowAnimation();
}

void PausePanel::Play(const engine::AudioClip* clip) {
    if (clip && audioSource) audioSource->PlayOneShot(*clip);
}

void PausePanel::PlayButtonClickSound() {
    Play(buttonClickSound);
}

void PausePanel::SetButtonsInteractable(bool interactable) {
    for (const auto* button : {&resumeButton, &restartButton, &mainMenuButton, &settingsButton})
        if (*button) (*button)->interactable = interactable;
}

void PausePanel::SetTakesInput(bool takesInput) {
    if (!canvasGroup) return;
    canvasGroup->interactable = takesInput;
    canvasGroup->blocksRaycasts = takesInput;
}

void PausePanel::PlayShowAnimation() {
    // Old animations end before the start values are written. Clearing _choiceMade and unlocking
    // the buttons then undoes what an earlier choice left behind.
    KillAnimations();
    _choiceMade = false;
    SetButtonsInteractable(true);
    SetTakesInput(true);
    Play(panelShowSound);

    _show = Sequence::Create();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        _show.Insert(0, engine::UiTweens::Fade(*canvasGroup, 1, HIDE_SHARE * animationDuration)
                            .SetEase(Ease::OutQuad));
    }
    if (engine::RectTransform* panel = panelTransform.Get()) {
        panel->SetLocalScale({SHOWN_FROM_SCALE, SHOWN_FROM_SCALE, SHOWN_FROM_SCALE});
        panel->SetAnchoredPosition(_restingPosition + engine::Vec2{0, DROP_HEIGHT});
        _show.Insert(
            0, Tween::Scale(*panel, 1, animationDuration).SetEase(Ease::OutBack, PANEL_OVERSHOOT));
        _show.Insert(0, engine::UiTweens::AnchorPos(*panel, _restingPosition, animationDuration)
                            .SetEase(Ease::OutQuint));
    }
    // The pop-in waits for the longest part of the show. With the defaults the fade is done at
    // 0.21 s, the drop and scale at 0.3 s, and only then does the first element appear.
    _show.SetUpdate(UpdateMode::Real).SetLink(gameObject()).OnComplete([this] { PopInElements(); });
}

void PausePanel::PopInElements() {
    _popIn = Sequence::Create();
    for (std::size_t i = 0; i < uiElements.size(); ++i) {
        engine::RectTransform* element = uiElements[i].Get();
        if (!element) continue;  // gone; its place in the stagger stays
        // With the defaults and five elements, the last one starts at 0.1 * 4 = 0.4 s and is full
        // size at 0.8 s.
        const float at = buttonDelay * static_cast<float>(i);
        element->SetLocalScale({0, 0, 0});
        _popIn.Insert(at, Tween::Scale(*element, 1, buttonAnimDuration)
                              .SetEase(Ease::OutBack, ELEMENT_OVERSHOOT));
        // Two yoyo loops go to full alpha and back to the starting one, 0.2 s each way by default.
        // An element at alpha 0.6 flashes to 1 and returns to 0.6; an opaque one shows no change.
        if (auto* graphic = element->GetComponent<engine::Graphic>())
            _popIn.Insert(at, engine::UiTweens::ColorTo(*graphic, graphic->color.WithAlpha(1),
                                                        0.5f * buttonAnimDuration)
                                  .SetLoops(2, engine::LoopType::Yoyo));
    }
    _popIn.SetUpdate(UpdateMode::Real).SetLink(gameObject());
}

void PausePanel::PlayHideAnimation(std::function<void()> onComplete) {
    Play(panelHideSound);
    KillAnimations();
    _shrink = Sequence::Create();
    float at = 0;
    bool any = false;
    // Runs at half the pop-in's times. With the defaults and five elements the last starts at 0.05
    // * 4 = 0.2 s and is gone at 0.4 s. The offset grows in the loop header, so a vanished element
    // still keeps its place.
    for (auto it = uiElements.rbegin(); it != uiElements.rend(); ++it, at += 0.5f * buttonDelay) {
        if (!*it) continue;
        _shrink.Insert(at, Tween::Scale(**it, 0, 0.5f * buttonAnimDuration).SetEase(Ease::InBack));
        any = true;
    }
    auto next = [this, done = std::move(onComplete)]() mutable { FadeOut(std::move(done)); };
    // With nothing to shrink, the fade is started directly and does not depend on the completion
    // of an empty sequence.
    if (!any) {
        _shrink.Kill();
        next();
        return;
    }
    _shrink.SetUpdate(UpdateMode::Real).SetLink(gameObject()).OnComplete(std::move(next));
}

void PausePanel::FadeOut(std::function<void()> onComplete) {
    const float duration = HIDE_SHARE * animationDuration;
    _fade = Sequence::Create();
    if (canvasGroup)
        _fade.Insert(0, engine::UiTweens::Fade(*canvasGroup, 0, duration).SetEase(Ease::InQuad));
    if (engine::RectTransform* panel = panelTransform.Get()) {
        _fade.Insert(0, Tween::Scale(*panel, SHOWN_FROM_SCALE, duration).SetEase(Ease::InBack));
        _fade.Insert(0, engine::UiTweens::AnchorPos(
                            *panel, _restingPosition + engine::Vec2{0, DROP_HEIGHT}, duration)
                            .SetEase(Ease::InBack));
    }
    // Stays where it is, invisible: from here on it lets touches through.
    _fade.SetUpdate(UpdateMode::Real).SetLink(gameObject()).OnComplete([this, onComplete] {
        // Until this point the group still blocks touches, so none reach what lies behind a
        // half-faded menu. The action comes last because it may destroy this panel, as
        // PauseButton's resume callback does.
        SetTakesInput(false);
        if (onComplete) onComplete();
    });
}

void PausePanel::Choose(std::function<void()> action) {
    if (_choiceMade) return;
    _choiceMade = true;
    SetButtonsInteractable(false);
    PlayButtonClickSound();
    // The action is handed on, not run here. With the defaults and five elements it runs about 0.4
    // + 0.21 = 0.61 s after the press.
    PlayHideAnimation(std::move(action));
}

void PausePanel::OnResumeClicked() {
    Choose([this] {
        // Nothing in this class resumes the race; that is left to the callback. If none is set,
        // the menu only hides.
        if (onResumeCallback) onResumeCallback();
    });
}

// Stakes placed in the abandoned race are cleared without a refund.
void PausePanel::ResetRace() {
    // Without a GameManager the time scale is restored directly, or a scene loaded next could
    // start frozen.
    if (GameManager* race = GameManager::Instance())
        race->ResetGameStateForNewRace();
    else
        engine::Time::SetTimeScale(1);
}

void PausePanel::OnRestartClicked() {
    Choose([] {
        ResetRace();
        engine::SceneManager& scenes = engine::Runtime::Current().scenes();
        // Loads the active scene again and leaves the persistent map data alone, whereas the way
        // to the main menu clears it.
        scenes.LoadScene(scenes.activeName());
    });
}

void PausePanel::OnMainMenuClicked() {
    Choose([] {
        ResetRace();
        Tovrik::Core::UserMapLoader::ClearPersistentMapData();
        engine::Runtime::Current().scenes().LoadScene(MAIN_MENU_SCENE);
    });
}

void PausePanel::OnSettingsClicked() {
    // Does not go through Choose: the menu stays open beneath the settings and its buttons stay
    // usable.
    PlayButtonClickSound();
    const std::string where = "[" + gameObject().name() + ".OnSettingsClicked]";
    Log::Trace("{} Settings button clicked.", where);
    // The settings become a sibling of this panel, not a child, so the panel's own scale and fade
    // do not affect them.
    engine::Transform* parent = transform().parent();
    if (!settingsPanelPrefab) {
        Log::Error("{} settingsPanelPrefab chưa được gán!", where);
        return;
    }
    if (!parent) {
        Log::Error("{} PausePanel không có parent để đặt SettingsPanel.", where);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*settingsPanelPrefab, parent);
    auto* settings = copy->GetComponent<SettingsPanelUI>();
    if (!settings) {
        Log::Error("{} settingsPanelPrefab không có component SettingsPanelUI!", where);
        engine::Destroy(copy);
        return;
    }
    copy->SetActive(true);
    // Later siblings are drawn on top, so this puts the settings above the pause menu.
    copy->transform().SetAsLastSibling();
    settings->LoadAndApplySettings();
}

void PausePanel::Describe(nlohmann::json& out) const {
    out["choiceMade"] = _choiceMade;
    out["elements"] = uiElements.size();
    // Show and hide each have two stages, so either sequence being active counts; both values are
    // false while the menu rests.
    out["showing"] = _show.IsActive() || _popIn.IsActive();
    out["hiding"] = _shrink.IsActive() || _fade.IsActive();
}
