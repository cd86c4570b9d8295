// What the square's crush test asks of an object that shoves it (the dead-zone wall, a moving
// platform), so the square does not depend on those classes: the component implements this
// beside engine::Component, and the square finds it on the object it touches.
#pragma once

#include "engine/core/Math.h"

namespace Tovrik::Entities {

class SquarePusher {
public:
    virtual ~SquarePusher() = default;
    // Where the object pushes now: the dead-zone wall's direction whether it moves or not, zero
    // for a platform that pauses or has not started.
    virtual engine::Vec2 GetMoveDirection() const = 0;
};

}  // namespace Tovrik::Entities
