// One button of the inspector's colour grid: a click tints the inspected object.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace Tovrik::MapEditor {

class ColorSwatch : public engine::Component {
    ENGINE_COMPONENT(ColorSwatch)

public:
    engine::Color color = engine::Color::White();

    void Awake() override;
    void Pick() const;

private:
    engine::Ref<engine::Button> _btn;
};

}  // namespace Tovrik::MapEditor
