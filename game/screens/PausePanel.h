// The pause menu: resume, restart the map, back to the main menu, or open the settings over it.
// It drops in and pops its elements in one after another, then shrinks them away and fades out
// before the choice's action runs. The race is paused at time scale 0, so every animation runs
// in real time. Hidden, it stays in place invisible and lets touches through.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/screens/PauseMenu.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Template;
}  // namespace engine

class PausePanel : public engine::Component, public PauseMenu {
    ENGINE_COMPONENT(PausePanel)

public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";

    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> mainMenuButton;
    engine::Ref<engine::Button> settingsButton;
    float animationDuration = 0.3f;                     // the show; the hide takes 0.7 of it
    engine::Ref<engine::CanvasGroup> canvasGroup;       // found or added at creation
    engine::Ref<engine::RectTransform> panelTransform;  // the panel's own when not set
    float buttonDelay = 0.1f;                           // stagger of the pop-in
    float buttonAnimDuration = 0.4f;                    // one element's pop-in
    engine::Ref<engine::GameObject> panelTitle;
    const engine::AudioClip* buttonClickSound = nullptr;
    const engine::AudioClip* panelShowSound = nullptr;
    const engine::AudioClip* panelHideSound = nullptr;
    // Its root carries a SettingsPanelUI.
    const engine::Template* settingsPanelPrefab = nullptr;
    engine::Ref<engine::AudioSource> audioSource;  // found or added at creation
    // Title, resume, restart, main menu, settings: those that are set, in that order.
    std::vector<engine::Ref<engine::RectTransform>> uiElements;

    void Awake() override;
    void OnDestroy() override;

    void Initialize(std::function<void()> resumeCallback);
    void PlayShowAnimation() override;
    void PlayHideAnimation(std::function<void()> onComplete);

    void OnResumeClicked();
    void OnRestartClicked();
    void OnMainMenuClicked();
    void OnSettingsClicked();

    void CollectUIElements();
    void PlayButtonClickSound();

    void Describe(nlohmann::json& out) const override;

private:
    struct Binding {
        engine::Ref<engine::Button> button;
        engine::SubscriptionId id = 0;
    };

    void Play(const engine::AudioClip* clip);
    // The resume, restart and main-menu choices: the first one pressed locks all four buttons
    // until the next show, so that a second press within the hide cannot override it.
    void Choose(std::function<void()> action);
    void SetButtonsInteractable(bool interactable);
    void SetTakesInput(bool takesInput);
    void PopInElements();
    void FadeOut(std::function<void()> onComplete);
    static void ResetRace();
    void KillAnimations();

    std::vector<Binding> _bindings;
    engine::Vec2 _restingPosition;
    bool _choiceMade = false;
    engine::Sequence _show, _popIn, _shrink, _fade;
};
