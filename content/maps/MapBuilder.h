// Raises a map layout in the scene: every piece from its race template, posed as the layout says.
#pragma once

#include "content/maps/MapLayout.h"

namespace engine {
class Transform;
}
namespace Tovrik::Core {
struct MapData;
}

namespace content {

// The whole race scene of a built-in map; `data` must outlive the scene.
void BuildMapScene(const MapLayout& layout, const Tovrik::Core::MapData& data);
// The layout's pieces and dead-zone wall, as children of `parent` when it is given.
void PlaceLayout(const MapLayout& layout, engine::Transform* parent = nullptr);

}  // namespace content
