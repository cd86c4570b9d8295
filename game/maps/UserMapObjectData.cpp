/*
 * Builds a map record from a scene transform and a tint; only x and y of position and scale
 * survive.
 */
#include "game/maps/UserMapObjectData.h"

#include "engine/scene/Transform.h"

namespace Tovrik::MapEditor {

UserMapObjectData::UserMapObjectData(PrefabType type, const engine::Transform& t, ColorBytes color)
    : id(type),
      position(t.position().xy()),
      rotation(t.rotation()),
      scale(t.localScale().xy()),
      colorRGBA(color) {}

}  // namespace Tovrik::MapEditor
