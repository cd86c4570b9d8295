// Marks where a racing square of one colour starts; nothing reads it yet.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/SquareColorType.h"

namespace Tovrik::MapEditor {

class SquareSpawnPoint : public engine::Component {
    ENGINE_COMPONENT(SquareSpawnPoint)

public:
    Core::SquareColorType squareColor = Core::SquareColorType::Red;
};

}  // namespace Tovrik::MapEditor
