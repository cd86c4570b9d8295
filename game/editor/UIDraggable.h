// Lets the player drag a panel by the point where they grabbed it; the panel may leave its
// parent's bounds.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace Tovrik::MapEditor {

class UIDraggable : public engine::Component,
                    public engine::BeginDragHandler,
                    public engine::DragHandler {
    ENGINE_COMPONENT(UIDraggable)

public:
    void Awake() override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;

private:
    engine::Ref<engine::RectTransform> rt;
    engine::Vec2 offset;  // the grabbed point, in the panel's own space
};

}  // namespace Tovrik::MapEditor
