/*
 * Holds the on/off value, shows it by enabling the graphic, and notifies listeners.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The value and graphic change before the event, so listeners calling isOn() already see the
    // new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["isOn"] = isOn_;
}

}  // namespace engine
