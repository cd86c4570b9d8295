// What the in-race screen needs of the scene's pause panel, which the pause menu implements.
#pragma once

#include <functional>

class PauseMenu {
public:
    virtual ~PauseMenu() = default;

    // Called when the player resumes from the panel.
    std::function<void()> onResumeCallback;

    virtual void PlayShowAnimation() = 0;
};
