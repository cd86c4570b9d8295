// Marks an object the inspector may edit, with the edits it offers; a click on the object opens
// the inspector on it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/maps/EditCapability.h"

namespace Tovrik::MapEditor {

class EditableObject : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(EditableObject)

public:
    EditCapability capability = EditCapability::None;

    bool Has(EditCapability flag) const { return (capability & flag) == flag; }
    void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace Tovrik::MapEditor
