// The base of the controls the pointer operates (buttons, toggles, input fields): interactable
// only when its own flag and every enclosing canvas group allow it, and showing its state
// (normal, pressed, disabled) as a tint on its target graphic.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
    ColorBlock colors;

    RectTransform& rectTransform() const;
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Describe(nlohmann::json& out) const override;

private:
    bool pressed_ = false;
};

}  // namespace engine
