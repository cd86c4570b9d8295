// Sizes its rectangle to the preferred size of what is on it (a layout group, a label, an image),
// so that a list's content grows with its rows and its scroll view can scroll it, and a pill grows
// with its label.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)

public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::PreferredSize;
    // A fitted side never shrinks below this (a pill keeps its width for a short label).
    Vec2 minSize;

    void Resize();
};

}  // namespace engine
