// Turns a press on a palette item into a placed map object. A ghost of the chosen kind follows
// the pointer, snapped to a half-unit grid and tinted red where a wall or obstacle is in the way;
// releasing parks it, half transparent, and opens the inspector with a Confirm button. Confirm
// builds the kind's gameplay template in the ghost's place, turn and size under the editor's map
// container; closing the inspector instead drops the ghost.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/LatestInstance.h"
#include "game/maps/PrefabType.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Template;
class Transform;
}  // namespace engine

namespace Tovrik::MapEditor {

class EditableObject;

class ObjectPlacementController : public engine::Component,
                                  public Tovrik::Core::LatestInstance<ObjectPlacementController> {
    ENGINE_COMPONENT(ObjectPlacementController)

public:
    static constexpr float PROBE_RADIUS = 0.1f;
    static constexpr float TOUCH_TOLERANCE = 0.05f;
    static constexpr int GHOST_CAPABILITY = 61;  // every flag but FreeRotate

    engine::Ref<engine::Camera> editorCamera;  // the main camera when not set
    float gridStep = 0.5f;
    // The editor's bars that stand over the map: what lies under one is neither seen nor reached.
    std::vector<engine::Ref<engine::RectTransform>> coveringBars;

    void Awake() override;
    void Update() override;

    void StartDrag(const engine::Template& ghostPrefab, PrefabType id);
    void CancelCurrentPlacement();
    void ConfirmCurrent();
    bool IsPlacingThis(const EditableObject* ed) const;

    bool IsDragging() const { return dragging; }
    bool IsWaitingConfirm() const { return waitingConfirm; }
    bool IsInPlacementMode() const { return dragging || waitingConfirm; }
    engine::Transform* Ghost() const { return ghost.Get(); }

    // Each coordinate to the nearest multiple of step, ties to the even multiple.
    static engine::Vec2 SnapToGrid(engine::Vec2 point, float step);
    // Whether the ghost may stand centred on p: p lies on the race's board (so the race can play
    // it, and so never in the bands a screen of another shape shows around the view) under none
    // of the covering bars, and no wall or obstacle within reach of p overlaps its box by more
    // than the tolerance.
    bool IsValidPosition(engine::Vec2 p) const;
    // Gives the object an editor-mode disabler when it carries race behaviour.
    static void EnsureEditorModeDisabler(engine::GameObject* obj);

private:
    void MoveGhost();
    void PreparePlacement();
    void ClearPlacement();
    engine::Vec2 GhostExtents() const;
    bool IsUnderABar(engine::Vec2 p) const;

    engine::Ref<engine::Transform> ghost;
    const engine::Template* runtimePrefab = nullptr;
    PrefabType currentId{};
    engine::Color originalGhostColor{0, 0, 0, 0};
    bool dragging = false;
    bool waitingConfirm = false;
    engine::Ref<EditableObject> ghostEditable;
    // The ghost was built from the gameplay template, so its look is the placed object's.
    bool _ghostIsGameplayTemplate = false;
    // Until then the ghost stands at its template's origin, which was never tested.
    bool _ghostReachedFreePoint = false;
    // What the ghost showed when it was parked: any other colour is a tint the player picked.
    engine::Color _parkedColor;
};

}  // namespace Tovrik::MapEditor
