// One placed object of a user map.
#pragma once

#include "engine/core/Math.h"
#include "game/maps/ColorBytes.h"
#include "game/maps/PrefabType.h"

namespace engine {
class Transform;
}

namespace Tovrik::MapEditor {

struct UserMapObjectData {
    PrefabType id{};
    engine::Vec2 position;     // world units
    float rotation = 0;        // world degrees about the viewer's axis, in [0, 360)
    engine::Vec2 scale{1, 1};  // relative to the map's container
    ColorBytes colorRGBA;

    UserMapObjectData() = default;
    // Captures a placed object: its world position and rotation and its local scale.
    UserMapObjectData(PrefabType type, const engine::Transform& t, ColorBytes color);

    bool operator==(const UserMapObjectData&) const = default;
};

}  // namespace Tovrik::MapEditor
