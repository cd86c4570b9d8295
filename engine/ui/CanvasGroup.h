// Fades and gates a whole subtree: alpha multiplies over it, interactable false disables every
// control below, blocksRaycasts false lets pointer hits pass through it. Nested groups multiply
// their alphas and AND their flags.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)

public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The combined values of the enabled groups on the object and above it.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
