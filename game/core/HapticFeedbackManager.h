// One device vibration, when the player's vibration switch is on.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/LongLivedSingleton.h"

class HapticFeedbackManager : public engine::Component,
                              public Tovrik::Core::LongLivedSingleton<HapticFeedbackManager> {
    ENGINE_COMPONENT(HapticFeedbackManager)

public:
    void Awake() override { ClaimInstance(*this); }
    void Vibrate();
};
