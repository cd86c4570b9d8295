// One racing square.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/SquareColorType.h"

namespace Tovrik::Entities {

class SquareController : public engine::Component {
    ENGINE_COMPONENT(SquareController)

public:
    Core::SquareColorType squareColor = Core::SquareColorType::None;
    std::string squareName;
};

}  // namespace Tovrik::Entities
