// One item of the palette: the icon, tint and name of a catalogue row. Pressing it (the press,
// not a click) starts a placement drag of its kind.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/maps/PrefabType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tovrik::MapEditor {

struct PrefabCatalogEntry;

class PaletteItemUI : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::DragHandler {
    ENGINE_COMPONENT(PaletteItemUI)

public:
    engine::Ref<engine::Image> iconImage;  // required
    engine::Ref<engine::Text> nameText;

    PrefabType ItemId() const { return _itemId; }

    // Fails when the item has no icon image; the palette build reports it.
    void Init(const PrefabCatalogEntry& entry);
    // The icon's tint when the row's look template draws no sprite of its own.
    static engine::Color KindColor(PrefabType kind);

    void OnPointerDown(const engine::PointerEventData& e) override;
    // The drag after a press belongs to the ghost: taking it here keeps the palette's list from
    // scrolling under the player's finger.
    void OnDrag(const engine::PointerEventData&) override {}

private:
    PrefabType _itemId{};
};

}  // namespace Tovrik::MapEditor
