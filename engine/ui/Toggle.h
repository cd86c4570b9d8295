// An on/off control: a click flips it; a change of value (by click or by code) raises
// onValueChanged with the new value, and setting the value it already has raises nothing.
// The graphic (a check mark) shows while it is on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
    ENGINE_COMPONENT(Toggle)

public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowState(); }
    void OnPointerClick(const PointerEventData& e) override;
    void Describe(nlohmann::json& out) const override;

private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace engine
