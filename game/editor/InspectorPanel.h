// The editor's panel for one object at a time, the ghost waiting for confirmation or a placed
// object: quarter turns, uniform scale, stretch and shrink along one axis, tint from a grid of
// swatches, delete, confirm a pending placement, close. It shows only the controls that the
// object's capability allows. Every edit acts at once on the object; there is no undo.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/LatestInstance.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tovrik::MapEditor {

class EditableObject;

class InspectorPanel : public engine::Component,
                       public Tovrik::Core::LatestInstance<InspectorPanel> {
    ENGINE_COMPONENT(InspectorPanel)

public:
    engine::Ref<engine::GameObject> panelBody;
    engine::Ref<engine::Button> btnClose, btnConfirm, btnDelete;
    engine::Ref<engine::Button> btnRotCW, btnRotCCW;
    engine::Ref<engine::Button> btnScaleUp, btnScaleDown;
    engine::Ref<engine::Button> btnStretchX, btnStretchY;
    engine::Ref<engine::Button> btnShrinkX, btnShrinkY;
    engine::Ref<engine::GameObject> colorGrid;

    static constexpr float SCALE_UP_FACTOR = 1.1f;
    static constexpr float SCALE_DOWN_FACTOR = 0.9f;
    static constexpr float STRETCH_STEP = 0.5f;
    static constexpr float MIN_STRETCH_SCALE = 0.1f;

    void Awake() override;

    void Open(EditableObject* obj);
    void Close();
    void Confirm();
    void PickColor(engine::Color color);
    void Delete();

    void RotateCW() { Turn(-90); }
    void RotateCCW() { Turn(90); }
    void ScaleUp();
    void ScaleDown();
    void StretchX() { Stretch(0, STRETCH_STEP); }
    void StretchY() { Stretch(1, STRETCH_STEP); }
    void ShrinkX() { Stretch(0, -STRETCH_STEP); }
    void ShrinkY() { Stretch(1, -STRETCH_STEP); }

    bool IsOpen() const;
    EditableObject* current() const;

private:
    void Turn(float degrees);
    void Stretch(int axis, float amount);

    engine::Ref<EditableObject> _current;
};

}  // namespace Tovrik::MapEditor
