// The parts of a placed object: the object itself and every object below it. A template such as
// the teleporter keeps its triggers on child objects, so what holds for the object holds for
// each part.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tovrik::MapEditor {

// Pre-order, the object first.
template <class F>
void ForEachPart(engine::GameObject& object, F&& f) {
    f(object);
    for (engine::Transform* child : object.transform().children())
        ForEachPart(child->gameObject(), f);
}

}  // namespace Tovrik::MapEditor
