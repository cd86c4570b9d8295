// Overrides the size a layout group gives a child, or takes the child out of the layout.
// A negative preferred size means "use the child's current size".
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)

public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace engine
