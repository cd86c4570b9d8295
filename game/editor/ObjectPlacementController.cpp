/*
 * Carries one placement at a time through two states, dragging and then waiting for confirmation.
 * StartDrag builds the ghost, Update moves it along free grid points, and a release goes to
 * PreparePlacement, which parks it and opens the inspector. From there ConfirmCurrent builds the
 * real object and destroys the ghost, while CancelCurrentPlacement only destroys it; both end in
 * ClearPlacement. The colours the ghost had originally and when parked are kept, so that
 * confirming can tell a tint the player picked from the fading done here.
 */
#include "game/editor/ObjectPlacementController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RaceBoard.h"
#include "game/editor/EditableObject.h"
#include "game/editor/EditorModeDisabler.h"
#include "game/editor/InspectorPanel.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/ObjectIdentifier.h"
#include "game/editor/PaletteManager.h"
#include "game/race/BreakableBox.h"
#include "game/race/ColorMatchBreakable.h"
#include "game/race/ReplicationBooster.h"
#include "game/race/SpeedBooster.h"

using engine::Log;

namespace Tovrik::MapEditor {
namespace {

constexpr float DRAG_ALPHA = 0.8f;
constexpr float PARKED_ALPHA = 0.6f;
const engine::Color BLOCKED_TINT{1, 0.3f, 0.3f, DRAG_ALPHA};

// The step must not be zero, since it divides. With a step of 0.5, 1.25 becomes 2.5 steps, rounds
// to the even 2 and gives 1.0, while 1.75 becomes 3.5 steps, rounds to 4 and gives 2.0.
float Snap(float value, float step) {
    return static_cast<float>(engine::RoundHalfToEven(value / step)) * step;
}

bool IsPartOf(const engine::Transform& t, const engine::Transform& root) {
    return &t == &root || t.IsChildOf(root);
}

// Takes a copy of the name because it cuts the seven characters of "(Clone)" out before searching.
// The match is case-sensitive and may fall anywhere in the name, so "BigWoodenBox(Clone)" counts.
bool NameSuggestsRaceBehaviour(std::string name) {
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    for (const char* word :
         {"SpeedBooster", "ReplicationBooster", "Breakable", "IntactBox", "WoodenBox"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

void ObjectPlacementController::Awake() {
    TakeInstance(*this);
    if (!editorCamera) editorCamera = engine::Camera::main();
}

engine::Vec2 ObjectPlacementController::SnapToGrid(engine::Vec2 point, float step) {
    return {Snap(point.x, step), Snap(point.y, step)};
}

void ObjectPlacementController::StartDrag(const engine::Template& ghostPrefab, PrefabType id) {
    // A drag started while another ghost is still live replaces it; without this the old ghost
    // would stay in the scene with nothing referring to it.
    if (engine::Transform* old = ghost.Get()) engine::Destroy(&old->gameObject());
    engine::GameObject* made = engine::Instantiate(ghostPrefab);
    ghost = &made->transform();

    MapEditorManager* editor = MapEditorManager::Instance();
    const PrefabCatalogEntry* row =
        editor && editor->Catalog() ? editor->Catalog()->GetEntry(id) : nullptr;
    // A kind without a catalogue row or template can still be dragged and parked; ConfirmCurrent
    // is where it is refused.
    runtimePrefab = row ? row->prefab : nullptr;
    currentId = id;
    // Compares addresses, so it is true only when the palette handed over the very template that
    // will be placed.
    _ghostIsGameplayTemplate = runtimePrefab == &ghostPrefab;
    _ghostReachedFreePoint = false;

    if (auto* renderer = made->GetComponent<engine::SpriteRenderer>())
        originalGhostColor = renderer->color;
    // Gives GhostExtents a box to measure when there is no sprite. As a trigger it pushes nothing
    // while it is dragged about.
    if (!made->GetComponent<engine::Collider2D>())
        made->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
    EnsureEditorModeDisabler(made);

    dragging = true;
    waitingConfirm = false;
    ghostEditable = nullptr;
    // Moves the ghost within the same call, so it need not wait for the next Update at its
    // template's origin. If the pointer is over a blocked point it does stay there, tinted, and
    // _ghostReachedFreePoint stays false.
    MoveGhost();
    if (editor && editor->GetPaletteManager()) editor->GetPaletteManager()->Hide();
}

void ObjectPlacementController::Update() {
    if (!dragging) return;
    // Moving comes before the release test, so a release is judged with the pointer's position of
    // this frame.
    MoveGhost();
    if (engine::Input::pointerReleasedThisFrame()) PreparePlacement();
}

void ObjectPlacementController::MoveGhost() {
    engine::Transform* g = ghost.Get();
    const engine::Camera* camera = editorCamera.Get();
    if (!g || !camera) return;
    const engine::Vec2 screen = engine::Input::pointerPosition();
    // Distance from the camera to the plane z = 0, where the map lies: a camera at z = -10 gives a
    // depth of 10.
    const float depth = -camera->transform().position().z;
    const engine::Vec2 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
    const engine::Vec2 snapped = SnapToGrid(world, gridStep);
    auto* renderer = g->gameObject().GetComponent<engine::SpriteRenderer>();
    // Over a blocked point only the colour changes. The ghost stays at the last free point, so it
    // can stand away from the pointer.
    if (IsValidPosition(snapped)) {
        g->SetPosition({snapped.x, snapped.y, 0});
        _ghostReachedFreePoint = true;
        if (renderer) renderer->color = originalGhostColor.WithAlpha(DRAG_ALPHA);
    } else if (renderer) {
        renderer->color = BLOCKED_TINT;
    }
}

// Half the ghost's width and height, from the sprite if it has one, else the collider, else the
// scale taken as the size of a unit square. Only the size is used, so the ghost need not stand at
// the point being tested. Callers must have checked that the ghost is alive.
engine::Vec2 ObjectPlacementController::GhostExtents() const {
    const engine::GameObject& g = ghost->gameObject();
    if (auto* renderer = g.GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite)
        return renderer->bounds().size() * 0.5f;
    if (auto* collider = g.GetComponent<engine::Collider2D>())
        return collider->bounds().extents();
    const engine::Vec3 scale = ghost->localScale();
    return {scale.x * 0.5f, scale.y * 0.5f};
}

bool ObjectPlacementController::IsValidPosition(engine::Vec2 p) const {
    const engine::Transform* g = ghost.Get();
    if (!g) return false;
    if (!Core::RaceBoard::Contains(p) || IsUnderABar(p)) return false;
    const engine::Vec2 e = GhostExtents();
    const float t = TOUCH_TOLERANCE;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(p, PROBE_RADIUS)) {
        // Neither the ghost nor any of its children stands in its own way.
        if (IsPartOf(c->transform(), *g)) continue;
        const engine::GameObject& other = c->gameObject();
        if (!other.CompareTag("Wall") && !other.CompareTag("Obstacle")) continue;
        const engine::Bounds b = c->bounds();
        const engine::Vec2 h = b.extents();
        // The boxes must overlap on both axes by more than the tolerance. Take p.x = 0 and a wall
        // centred at x = 0.55 with half-width 0.5: its left edge is 0.05, or 0.10 with the
        // tolerance. A ghost of half-width 0.25 reaches past that and is blocked if y overlaps
        // too; one of 0.08 does not and may stand.
        if (p.x - e.x < b.center.x + h.x - t && p.x + e.x > b.center.x - h.x + t &&
            p.y - e.y < b.center.y + h.y - t && p.y + e.y > b.center.y - h.y + t)
            return false;
    }
    return true;
}

// The bars live in screen space, so the map point is projected there first. Without a camera
// nothing counts as covered; bars that are gone or inactive are passed over.
bool ObjectPlacementController::IsUnderABar(engine::Vec2 p) const {
    const engine::Camera* camera = editorCamera.Get();
    if (!camera) return false;
    const engine::Vec2 screen = camera->WorldToScreenPoint({p.x, p.y, 0}).xy();
    return std::any_of(coveringBars.begin(), coveringBars.end(), [screen](const auto& bar) {
        return bar && bar->gameObject().activeInHierarchy() && bar->ContainsScreenPoint(screen);
    });
}

void ObjectPlacementController::PreparePlacement() {
    engine::Transform* g = ghost.Get();
    if (!g || !dragging) return;
    // Tests where the ghost stands, not where the pointer is: releasing over a wall parks the
    // ghost at its last free point. When the test fails, dragging stays true, so the ghost goes on
    // following the pointer and the next release tries again.
    if (!_ghostReachedFreePoint || !IsValidPosition(g->position().xy())) {
        Log::Warning(
            "[ObjectPlacementController] Cannot place object here - position is blocked by walls "
            "or other objects");
        return;
    }
    dragging = false;
    waitingConfirm = true;
    if (auto* renderer = g->gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->color = originalGhostColor.WithAlpha(PARKED_ALPHA);
        // Read back from the renderer because ConfirmCurrent compares for exact equality.
        _parkedColor = renderer->color;
    }
    EditableObject* editable = g->gameObject().GetComponent<EditableObject>();
    if (!editable) editable = g->gameObject().AddComponent<EditableObject>();
    editable->capability = static_cast<EditCapability>(GHOST_CAPABILITY);
    // Set before the inspector opens, so IsPlacingThis already answers true for this object when
    // the inspector receives it.
    ghostEditable = editable;
    if (InspectorPanel* inspector = InspectorPanel::Instance()) {
        inspector->Open(editable);
        Log::Info("[ObjectPlacementController] InspectorPanel opened for ghost object");
    } else {
        Log::Warning(
            "[ObjectPlacementController] InspectorPanel.Instance is null – hãy chắc chắn "
            "InspectorPanel gắn trong scene và tick active.");
    }
}

// The early returns leave the ghost parked and the state untouched, so the player can still cancel
// or confirm again.
void ObjectPlacementController::ConfirmCurrent() {
    engine::Transform* g = ghost.Get();
    if (!waitingConfirm || !g) return;
    MapEditorManager* editor = MapEditorManager::Instance();
    engine::Transform* container = editor ? editor->MapObjectsContainer() : nullptr;
    if (!container) {
        Log::Error(
            "[ObjectPlacementController] MapObjectsContainer is not set in MapEditorManager!");
        return;
    }
    if (!runtimePrefab) {
        Log::Error("[ObjectPlacementController] No gameplay template for {}; nothing placed.",
                   currentId);
        return;
    }
    engine::GameObject* placed =
        engine::Instantiate(*runtimePrefab, g->position(), g->rotation(), container);
    placed->transform().SetLocalScale(g->localScale());

    auto* ghostRenderer = g->gameObject().GetComponent<engine::SpriteRenderer>();
    auto* placedRenderer = placed->GetComponent<engine::SpriteRenderer>();
    if (ghostRenderer && placedRenderer) {
        // Three cases. A colour changed since parking is copied whole, alpha included. An
        // unchanged one on a ghost made from the gameplay template gives back the original colour,
        // without the parked alpha of 0.6. Otherwise the placed object keeps its own template's
        // colour, since the ghost only had an editor look.
        if (ghostRenderer->color != _parkedColor) {
            placedRenderer->color = ghostRenderer->color;  // a tint picked on the ghost
        } else if (_ghostIsGameplayTemplate) {
            placedRenderer->color = originalGhostColor;
        }
    }
    // Not made a trigger, unlike the box StartDrag adds to a ghost.
    if (!placed->GetComponent<engine::Collider2D>()) placed->AddComponent<engine::BoxCollider2D>();

    const PrefabCatalogEntry* row =
        editor->Catalog() ? editor->Catalog()->GetEntry(currentId) : nullptr;
    EditableObject* editable = placed->GetComponent<EditableObject>();
    if (!editable) editable = placed->AddComponent<EditableObject>();
    // Replaces whatever capability the template carried; without a catalogue row the object gets
    // none.
    editable->capability = row ? row->defaultCapability : EditCapability::None;
    ObjectIdentifier* identifier = placed->GetComponent<ObjectIdentifier>();
    if (!identifier) identifier = placed->AddComponent<ObjectIdentifier>();
    identifier->prefabID = currentId;
    EnsureEditorModeDisabler(placed);

    engine::Destroy(&g->gameObject());
    const PrefabType kind = currentId;
    // Must come before the inspector opens on the placed object: from here IsPlacingThis is false
    // for it, and a cancel set off by the change of selection would find no ghost to destroy.
    ClearPlacement();
    if (InspectorPanel* inspector = InspectorPanel::Instance()) {
        inspector->Open(editable);
        Log::Info("[ObjectPlacementController] InspectorPanel opened for confirmed object");
    }
    Log::Info("[ObjectPlacementController] Object {} confirmed and placed successfully", kind);
}

void ObjectPlacementController::CancelCurrentPlacement() {
    if (engine::Transform* g = ghost.Get(); g && IsInPlacementMode())
        engine::Destroy(&g->gameObject());
    // Cleared before the inspector closes, so a cancel that closing sets off finds no ghost and
    // destroys nothing twice.
    ClearPlacement();
    if (InspectorPanel* inspector = InspectorPanel::Instance()) inspector->Close();
    Log::Info("[ObjectPlacementController] Placement cancelled and state cleared");
}

// Only lets go of the references; callers destroy the ghost first. The kind, colours and ghost
// flags keep their old values until the next StartDrag or parking sets them.
void ObjectPlacementController::ClearPlacement() {
    ghost = nullptr;
    runtimePrefab = nullptr;
    ghostEditable = nullptr;
    dragging = waitingConfirm = false;
}

bool ObjectPlacementController::IsPlacingThis(const EditableObject* ed) const {
    // The null test matters: with no ghost, ghostEditable is null too and would equal a null
    // argument.
    return waitingConfirm && ed && ed == ghostEditable.Get();
}

// Tries the known components and the name before walking the whole hierarchy, where one part with
// a trigger or collision handler is enough. An object that already has a disabler is left alone,
// so repeated calls add no second one.
void ObjectPlacementController::EnsureEditorModeDisabler(engine::GameObject* obj) {
    if (!obj) return;
    bool needs = obj->GetComponent<Interactables::SpeedBooster>() ||
                 obj->GetComponent<Interactables::ReplicationBooster>() ||
                 obj->GetComponent<Map::BreakableBox>() ||
                 obj->GetComponent<Map::ColorMatchBreakable>() ||
                 NameSuggestsRaceBehaviour(obj->name());
    if (!needs) {
        // Every part, inactive ones too: a template may keep its triggers on child objects.
        for (engine::Component* c : obj->GetComponentsInChildren<engine::Component>(true)) {
            if (c->HasTriggerHandler() || c->HasCollisionHandler()) {
                Log::Info("[ObjectPlacementController] Detected interactive component: {} on {}",
                          c->ClassName(), c->gameObject().name());
                needs = true;
                break;
            }
        }
    }
    if (!needs || obj->GetComponent<EditorModeDisabler>()) return;
    obj->AddComponent<EditorModeDisabler>()->SetEditorMode(true);
    Log::Info("[ObjectPlacementController] Added EditorModeDisabler to {}", obj->name());
}

}  // namespace Tovrik::MapEditor
