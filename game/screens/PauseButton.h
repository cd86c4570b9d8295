// A pause button that stands on its own: each press pauses the race and places a fresh pause menu
// from a template on the scene's first canvas; resuming removes that menu again.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Template;
}  // namespace engine

class PausePanel;

class PauseButton : public engine::Component {
    ENGINE_COMPONENT(PauseButton)

public:
    // Its root carries a PausePanel.
    const engine::Template* pausePanelPrefab = nullptr;
    const engine::AudioClip* buttonClickSound = nullptr;
    engine::Ref<engine::Button> pauseButton;       // the button on this object
    engine::Ref<engine::AudioSource> audioSource;  // this object's
    engine::Ref<PausePanel> activePausePanel;

    void Awake() override;
    void OnDestroy() override;

    void OnPauseButtonClicked();
    void ShowPausePanel();
    void OnResume();

private:
    engine::SubscriptionId _clickListener = 0;
};
