/*
 * Opens a pause menu copied from a template when its button is pressed. The click handler checks
 * that a menu may open, then ShowPausePanel pauses the race, places the copy on the canvas and
 * hands it OnResume as its callback. The copy calls back after its hide animation; OnResume then
 * destroys it and lets the race run on.
 */
#include "game/screens/PauseButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/race/GameManager.h"
#include "game/screens/PausePanel.h"

using engine::Log;
using Tovrik::Core::GameManager;
using Tovrik::Core::GameState;

void PauseButton::Awake() {
    pauseButton = GetComponent<engine::Button>();
    if (!pauseButton) {
        Log::Error("[PauseButton] Không tìm thấy component Button trên GameObject này!");
        SetEnabled(false);
        return;
    }
    audioSource = GetComponent<engine::AudioSource>();
    // A source is added only when there is a click sound to play through it.
    if (!audioSource && buttonClickSound)
        audioSource = gameObject().AddComponent<engine::AudioSource>();
    _clickListener = pauseButton->onClick.AddListener([this] { OnPauseButtonClicked(); });
}

void PauseButton::OnDestroy() {
    if (pauseButton) pauseButton->onClick.RemoveListener(_clickListener);
    // The menu's callback captures this button, so the menu must not outlive it.
    if (activePausePanel) engine::Destroy(&activePausePanel->gameObject());
    activePausePanel.Reset();
}

void PauseButton::OnPauseButtonClicked() {
    if (buttonClickSound && audioSource) audioSource->PlayOneShot(*buttonClickSound);
    GameManager* race = GameManager::Instance();
    if (!race) {
        Log::Error("[PauseButton] Không tìm thấy GameManager.Instance");
        return;
    }
    if (!pausePanelPrefab) {
        Log::Error("[PauseButton] Prefab PausePanel chưa được gán!");
        return;
    }
    // The result of a finished race is being settled: a restart from here would cancel a payout.
    if (race->CurrentGameState() == GameState::Finished) {
        Log::Warning("[PauseButton] Cuộc đua đã kết thúc, không hiển thị menu tạm dừng.");
        return;
    }
    ShowPausePanel();
}

void PauseButton::ShowPausePanel() {
    GameManager* race = GameManager::Instance();
    if (!race) return;
    race->PauseGame();  // refused outside a running race; the menu still shows
    // From here on the race may be paused, so each failing path resumes it before returning;
    // otherwise it would stay stopped with no menu to resume from.
    engine::Canvas* canvas = engine::Canvas::FirstInScene();
    if (!canvas) {
        Log::Error("[PauseButton] Không tìm thấy Canvas trong scene");
        race->ResumeGame();
        return;
    }
    // A menu that still exists is used again: Initialize replaces its callback and replays the
    // show.
    if (!activePausePanel) {
        engine::GameObject* copy = engine::Instantiate(*pausePanelPrefab, &canvas->transform());
        activePausePanel = copy->GetComponent<PausePanel>();
        if (!activePausePanel) {
            Log::Error("[PauseButton] Prefab không có component PausePanel!");
            engine::Destroy(copy);
            race->ResumeGame();
            return;
        }
    }
    if (!activePausePanel->gameObject().activeSelf())
        activePausePanel->gameObject().SetActive(true);
    activePausePanel->Initialize([this] { OnResume(); });
}

void PauseButton::OnResume() {
    if (activePausePanel) engine::Destroy(&activePausePanel->gameObject());
    // With the reference cleared, the next press makes a new copy.
    activePausePanel.Reset();
    if (GameManager* race = GameManager::Instance()) race->ResumeGame();
}
