/*
 * Fills a palette item from a catalogue row and, on a press, passes the stored kind to the map
 * editor to begin the drag. Init must run before the first press, or the default kind is sent.
 */
#include "game/editor/PaletteItemUI.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/editor/MapEditorManager.h"
#include "game/maps/PrefabCatalogEntry.h"

namespace Tovrik::MapEditor {

// The yellow is 235/255 and 4/255 written as floats, not a pure 1, 1, 0.
engine::Color PaletteItemUI::KindColor(PrefabType kind) {
    switch (kind) {
        case PrefabType::RedBreakable:
            return {1, 0, 0, 1};
        case PrefabType::PinkBreakable:
            return {1, 0, 1, 1};
        case PrefabType::YellowBreakable:
            return {1, 0.92156863f, 0.015686275f, 1};
        case PrefabType::GreenBreakable:
            return {0, 1, 0, 1};
        case PrefabType::BlueBreakable:
            return {0, 0, 1, 1};
        default:
            return engine::Color::White();
    }
}

void PaletteItemUI::Init(const PrefabCatalogEntry& entry) {
    engine::Image* icon = iconImage.Get();
    // Checked first, so a failed Init leaves the item unchanged.
    if (!icon) throw std::runtime_error("the item has no icon image");
    _itemId = entry.id;
    gameObject().SetName("PaletteItem_" + engine::EnumName(entry.id));
    // Not owned: the catalogue's icons live as long as the atlas that made them.
    icon->sprite = engine::SpriteRef(engine::SpriteRef(), entry.icon);
    // The look placed in the editor wins over the gameplay template. Its colour is read from the
    // prototype, so nothing is instantiated just to tint an icon.
    const engine::Template* look = entry.variantForEditor ? entry.variantForEditor : entry.prefab;
    const auto* renderer = look ? look->Prototype().GetComponent<engine::SpriteRenderer>() : nullptr;
    icon->color = renderer ? renderer->color : KindColor(entry.id);
    // The label is optional; an empty display name falls back to the kind's enum name.
    if (engine::Text* label = nameText.Get())
        label->text = entry.displayName.empty() ? engine::EnumName(entry.id) : entry.displayName;
}

void PaletteItemUI::OnPointerDown(const engine::PointerEventData&) {
    if (MapEditorManager* editor = MapEditorManager::Instance())
        editor->BeginDragFromPalette(_itemId);
}

}  // namespace Tovrik::MapEditor
