/*
 * Open points the panel at one object and shows the controls its capability allows; the buttons
 * wired in Awake then act on that object until Close lets go of it. The object is held by
 * reference and resolved anew at each edit, so an edit after it is gone does nothing. Confirming
 * and cancelling a ghost are handed to ObjectPlacementController, which may call back into Open or
 * Close.
 */
#include "game/editor/InspectorPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/editor/EditableObject.h"
#include "game/editor/ObjectPlacementController.h"

namespace Tovrik::MapEditor {
namespace {

// A button that is not assigned is passed over, so a panel may leave controls out.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

template <class T>
void Show(const engine::Ref<T>& control, bool shown) {
    if (T* c = control.Get()) c->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void InspectorPanel::Awake() {
    TakeInstance(*this);
    // Only the body is hidden. The panel's own object stays active, and IsOpen reads the body's
    // state.
    Show(panelBody, false);
    Bind(btnClose, [this] { Close(); });
    Bind(btnDelete, [this] { Delete(); });
    Bind(btnConfirm, [this] { Confirm(); });
    Bind(btnRotCW, [this] { RotateCW(); });
    Bind(btnRotCCW, [this] { RotateCCW(); });
    Bind(btnScaleUp, [this] { ScaleUp(); });
    Bind(btnScaleDown, [this] { ScaleDown(); });
    Bind(btnStretchX, [this] { StretchX(); });
    Bind(btnStretchY, [this] { StretchY(); });
    Bind(btnShrinkX, [this] { ShrinkX(); });
    Bind(btnShrinkY, [this] { ShrinkY(); });
}

EditableObject* InspectorPanel::current() const {
    return _current.Get();
}

bool InspectorPanel::IsOpen() const {
    const engine::GameObject* body = panelBody.Get();
    return body && body->activeSelf();
}

// May be called while another object is open: every control is set again, so none is left over
// from the previous one. With a null object the capability controls are all hidden, while close
// and delete still show.
void InspectorPanel::Open(EditableObject* obj) {
    _current = obj;
    Show(panelBody, true);
    transform().SetAsLastSibling();
    const auto has = [obj](EditCapability flag) { return obj && obj->Has(flag); };
    Show(btnRotCW, has(EditCapability::Rotate90));
    Show(btnRotCCW, has(EditCapability::Rotate90));
    Show(btnScaleUp, has(EditCapability::UniformScale));
    Show(btnScaleDown, has(EditCapability::UniformScale));
    Show(btnStretchX, has(EditCapability::StretchX));
    Show(btnShrinkX, has(EditCapability::StretchX));
    Show(btnStretchY, has(EditCapability::StretchY));
    Show(btnShrinkY, has(EditCapability::StretchY));
    Show(colorGrid, has(EditCapability::TintColor));
    // Confirm is offered only when the opened object is the very ghost being placed, not for a
    // placed object.
    const ObjectPlacementController* placement = ObjectPlacementController::Instance();
    Show(btnConfirm, placement && placement->IsPlacingThis(obj));
    Show(btnClose, true);
    Show(btnDelete, true);
}

void InspectorPanel::Close() {
    if (EditableObject* pending = _current.Get()) {
        ObjectPlacementController* placement = ObjectPlacementController::Instance();
        // The cancel closes this panel again; by then nothing is pending.
        if (placement && placement->IsPlacingThis(pending)) placement->CancelCurrentPlacement();
    }
    Show(panelBody, false);
    _current = nullptr;
}

void InspectorPanel::Confirm() {
    if (ObjectPlacementController* placement = ObjectPlacementController::Instance()) {
        placement->ConfirmCurrent();
    } else {
        engine::Log::Warning("[InspectorPanel] No ObjectPlacementController to confirm with.");
    }
    // The confirm reopens the panel on the placed object, which has nothing to confirm.
    Show(btnConfirm, false);
}

// Close follows even when the object is already gone, so the button dismisses the panel in either
// case.
void InspectorPanel::Delete() {
    if (EditableObject* obj = _current.Get()) engine::Destroy(&obj->gameObject());
    Close();
}

void InspectorPanel::PickColor(engine::Color color) {
    EditableObject* obj = _current.Get();
    if (!obj) return;
    // Tints the renderer on the object itself; renderers on its children keep their colour.
    if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
}

void InspectorPanel::Turn(float degrees) {
    if (EditableObject* obj = _current.Get()) obj->transform().Rotate(degrees);
}

void InspectorPanel::ScaleUp() {
    if (EditableObject* obj = _current.Get())
        obj->transform().SetLocalScale(obj->transform().localScale() * SCALE_UP_FACTOR);
}

void InspectorPanel::ScaleDown() {
    if (EditableObject* obj = _current.Get())
        obj->transform().SetLocalScale(obj->transform().localScale() * SCALE_DOWN_FACTOR);
}

void InspectorPanel::Stretch(int axis, float amount) {
    EditableObject* obj = _current.Get();
    if (!obj) return;
    engine::Vec3 scale = obj->transform().localScale();
    // Refers into the local copy, so only the chosen axis differs when the scale is written back.
    float& value = axis == 0 ? scale.x : scale.y;
    // Steps are added, not multiplied, and stop at the minimum: 0.5 shrunk by 0.5 would be 0 and
    // is held at 0.1, from where the next stretch gives 0.6.
    value = std::max(value + amount, MIN_STRETCH_SCALE);
    obj->transform().SetLocalScale(scale);
}

}  // namespace Tovrik::MapEditor
