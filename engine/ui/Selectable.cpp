/*
 * Tracks whether a control is held down and writes the matching tint to its graphic, each
 * LateUpdate and at once on press and release.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Selectable::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::LateUpdate() {
    // Disabled wins over pressed, so a control locked while held shows as disabled.
    if (Graphic* g = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>())
        g->stateTint = !IsInteractable() ? colors.disabled
                       : pressed_        ? colors.pressed
                                         : colors.normal;
}

void Selectable::OnDisable() {
    // A release may not reach a disabled component, which would otherwise come back still pressed.
    pressed_ = false;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a locked control is not remembered.
    pressed_ = IsInteractable();
    LateUpdate();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    LateUpdate();
}

void Selectable::Describe(nlohmann::json& out) const {
    out["interactable"] = interactable;
    out["effectiveInteractable"] = IsInteractable();
}

}  // namespace engine
