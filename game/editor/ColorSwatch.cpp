#include "game/editor/ColorSwatch.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/editor/InspectorPanel.h"

namespace Tovrik::MapEditor {

void ColorSwatch::Awake() {
    _btn = GetComponent<engine::Button>();
    if (engine::Button* button = _btn.Get()) button->onClick.AddListener([this] { Pick(); });
}

// The inspector is looked up at the click: a swatch may wake before it.
void ColorSwatch::Pick() const {
    if (InspectorPanel* inspector = InspectorPanel::Instance()) {
        inspector->PickColor(color);
    } else {
        engine::Log::Warning("[ColorSwatch] No InspectorPanel in the scene to tint with.");
    }
}

}  // namespace Tovrik::MapEditor
