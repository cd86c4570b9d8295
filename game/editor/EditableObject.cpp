#include "game/editor/EditableObject.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/editor/InspectorPanel.h"

namespace Tovrik::MapEditor {

void EditableObject::OnPointerClick(const engine::PointerEventData&) {
    // Looked up now: the object may be tapped in a scene that has no inspector.
    if (InspectorPanel* inspector = InspectorPanel::Instance()) {
        inspector->Open(this);
    } else {
        engine::Log::Warning("[EditableObject] No InspectorPanel in the scene to edit {}.",
                             gameObject().name());
    }
}

}  // namespace Tovrik::MapEditor
