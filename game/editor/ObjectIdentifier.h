// Records the kind of a placed map object, so that a save knows what each object is.
#pragma once

#include "engine/scene/Component.h"
#include "game/maps/PrefabType.h"

namespace Tovrik::MapEditor {

class ObjectIdentifier : public engine::Component {
    ENGINE_COMPONENT(ObjectIdentifier)

public:
    PrefabType prefabID{};
};

}  // namespace Tovrik::MapEditor
