// Clips the drawing and the pointer hits of its children to its own rectangle (scroll views'
// viewports). Clips are axis-aligned on the screen.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
