// The sliding panel of placeable objects: it slides out of view when a drag starts and back when
// a scene button asks for it.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace Tovrik::MapEditor {

class PaletteManager : public engine::Component {
    ENGINE_COMPONENT(PaletteManager)

public:
    engine::Ref<engine::RectTransform> paletteRT;
    float slideTime = 0.25f;

    void Awake() override;

    void Show();
    void Hide();
    void Toggle();
    bool IsHidden() const { return _isHidden; }
    float ShownX() const { return _shownX; }
    float HiddenX() const { return _hiddenX; }

private:
    void Slide(float targetX);

    float _shownX = 0;
    float _hiddenX = 0;
    bool _isHidden = false;
    engine::Tween _tw;
};

}  // namespace Tovrik::MapEditor
