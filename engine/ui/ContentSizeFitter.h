// Sizes its rectangle to the preferred size of what is on it (a layout group, a label, an image),
// so that a list's content grows with its rows and its scroll view can scroll it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)

public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::PreferredSize;

    void Resize();
};

}  // namespace engine
