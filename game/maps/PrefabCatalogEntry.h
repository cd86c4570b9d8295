// One row of the prefab catalogue: a placeable kind with its templates, icon and label.
#pragma once

#include <string>

#include "game/maps/EditCapability.h"
#include "game/maps/PrefabType.h"

namespace engine {
class Template;
class Sprite;
}  // namespace engine

namespace Tovrik::MapEditor {

struct PrefabCatalogEntry {
    PrefabType id{};
    // The palette shows the kind's name when this is empty.
    std::string displayName;
    // What placing the kind builds, in the editor and in the user-map race.
    const engine::Template* prefab = nullptr;
    const engine::Sprite* icon = nullptr;
    // When set, the palette colour and the drag ghost come from this instead of `prefab`.
    const engine::Template* variantForEditor = nullptr;
    EditCapability defaultCapability = EditCapability::Rotate90 | EditCapability::UniformScale;
};

}  // namespace Tovrik::MapEditor
