/*
 * Flattens a scene transform into a map record, keeping only x and y of the position and scale.
 */
#include "game/editor/UserMapObjectData.h"

#include "engine/scene/Transform.h"

namespace Tovrik::MapEditor {

UserMapObjectData::UserMapObjectData(PrefabType id, const engine::Transform& t, ColorBytes color)
    : id(id),
      position(t.position().xy()),
      rotation(t.rotation()),
      scale(t.localScale().xy()),
      colorRGBA(color) {}

}  // namespace Tovrik::MapEditor
