// Lets pointer input reach a canvas: a root canvas, or a nested one that sorts on its own,
// receives hits only with one of these on it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasRaycaster : public Component {
    ENGINE_COMPONENT(CanvasRaycaster)
};

}  // namespace engine
