#include "game/editor/UIDraggable.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tovrik::MapEditor {

void UIDraggable::Awake() {
    rt = dynamic_cast<engine::RectTransform*>(&transform());
}

// Grabbed where the pointer went down, not where the drag threshold was crossed, so that the
// point under the finger stays under it.
void UIDraggable::OnBeginDrag(const engine::PointerEventData& e) {
    if (engine::RectTransform* rect = rt.Get())
        rect->ScreenPointToLocalPoint(e.pressPosition, e.pressCamera.Get(), offset);
}

void UIDraggable::OnDrag(const engine::PointerEventData& e) {
    engine::RectTransform* rect = rt.Get();
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    engine::Vec2 local;
    if (!parent || !parent->ScreenPointToLocalPoint(e.position, e.pressCamera.Get(), local)) return;
    const engine::Vec2 at = local - offset;
    rect->SetLocalPosition({at.x, at.y, 0});
}

}  // namespace Tovrik::MapEditor
