/*
 * Awake lists the components and colliders to silence and records which of them were enabled. From
 * then on Refresh compares the editor's state with the mode last applied, at Start and on each
 * Update, and Apply switches the listed parts off or gives them back their recorded states. Each
 * list and its record are matched by index, so entries must not be reordered or removed after
 * Awake.
 */
#include "game/editor/EditorModeDisabler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/editor/MapEditorManager.h"
#include "game/editor/ObjectParts.h"
#include "game/race/BreakableBox.h"
#include "game/race/ColorMatchBreakable.h"
#include "game/race/ReplicationBooster.h"
#include "game/race/SpeedBooster.h"

using engine::Log;

namespace Tovrik::MapEditor {
namespace {

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Goes by component first and by name second, so a plain part of a box counts as well:
// "WoodenBox_03" becomes "woodenbox_03", which contains "woodenbox".
bool IsBreakableLike(const engine::GameObject& go) {
    if (go.GetComponent<Map::BreakableBox>() || go.GetComponent<Map::ColorMatchBreakable>())
        return true;
    const std::string name = Lower(go.name());
    for (const char* word : {"breakable", "intactbox", "woodenbox"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

bool EditorModeDisabler::EditorIsRunning() {
    const MapEditorManager* editor = MapEditorManager::Instance();
    return editor && editor->gameObject().activeInHierarchy();
}

void EditorModeDisabler::Awake() {
    if (autoDetectInteractiveComponents) {
        // Each list is detected on its own and only when empty: a list filled by hand is taken as
        // it is, with nothing added.
        if (componentsToDisable.empty()) DetectComponents();
        if (collidersToDisable.empty()) DetectColliders();
    }
    // Saved once, before any switching, so that a restore gives back the template's states.
    for (const auto& c : componentsToDisable)
        originalComponentStates.push_back(c.Get() && c.Get()->enabled());
    // A reference that no longer resolves still gets an entry, false, which keeps the indices of
    // list and record in step.
    for (const auto& c : collidersToDisable)
        originalColliderStates.push_back(c.Get() && c.Get()->enabled());
}

void EditorModeDisabler::DetectComponents() {
    ForEachPart(gameObject(), [this](engine::GameObject& part) { DetectComponentsOf(part); });
}

void EditorModeDisabler::DetectComponentsOf(engine::GameObject& part) {
    const auto add = [this](engine::Component* c) {
        if (c) componentsToDisable.emplace_back(c);
    };
    // These three are listed whether or not they report a handler; the loop below finds the rest
    // by their handlers.
    add(part.GetComponent<Interactables::SpeedBooster>());
    add(part.GetComponent<Interactables::ReplicationBooster>());
    add(part.GetComponent<Map::BreakableBox>());
    for (const auto& owned : part.components()) {
        engine::Component* c = owned.get();
        if (c == this || !(c->HasTriggerHandler() || c->HasCollisionHandler())) continue;
        // Keeps a component already added above, or by hand for another part, from being listed
        // twice.
        const bool listed = std::any_of(componentsToDisable.begin(), componentsToDisable.end(),
                                        [c](const auto& ref) { return ref.Get() == c; });
        if (listed) continue;
        componentsToDisable.emplace_back(c);
        Log::Info("[EditorModeDisabler] Auto-detected interactive component: {}", c->ClassName());
    }
}

void EditorModeDisabler::DetectColliders() {
    ForEachPart(gameObject(), [this](engine::GameObject& part) { DetectCollidersOf(part); });
}

void EditorModeDisabler::DetectCollidersOf(engine::GameObject& part) {
    // Triggers are always listed. Solid colliders are listed only if the part is breakable or one
    // of its other components handles collisions. A pad with one trigger and one solid collider
    // but no collision handler thus loses only the trigger, while a breakable box loses both.
    const bool breakable = IsBreakableLike(part);
    bool collisionBased = false;
    if (!breakable) {
        for (const auto& owned : part.components()) {
            if (owned.get() == this || !owned->HasCollisionHandler()) continue;
            Log::Info(
                "[EditorModeDisabler] Detected collision-based component: {} - will disable "
                "physics collider",
                owned->ClassName());
            collisionBased = true;
            break;
        }
    }
    for (engine::Collider2D* collider : part.GetComponents<engine::Collider2D>())
        if (collider->isTrigger() || breakable || collisionBased)
            collidersToDisable.emplace_back(collider);
}

void EditorModeDisabler::SetEditorMode(bool editorMode) {
    isInEditorMode = editorMode;
    Apply();
}

void EditorModeDisabler::Refresh() {
    // Runs every frame, so the comparison keeps Apply and its log line to the frames where the
    // mode changes. The mode starts as false: an object that wakes with no editor running is left
    // untouched.
    if (const bool editor = EditorIsRunning(); editor != isInEditorMode) SetEditorMode(editor);
}

void EditorModeDisabler::Apply() {
    if (isInEditorMode) {
        for (const auto& c : componentsToDisable)
            if (engine::Component* component = c.Get()) component->SetEnabled(false);
        for (const auto& c : collidersToDisable)
            if (engine::Collider2D* collider = c.Get()) collider->SetEnabled(false);
        Log::Info("[EditorModeDisabler] Disabled {} components and {} colliders on {} for editor "
                  "mode",
                  componentsToDisable.size(), collidersToDisable.size(), gameObject().name());
        return;
    }
    // The lists are public and may have grown since Awake. An entry without a recorded state is
    // skipped: with three components and two states, the third stays as it is.
    for (std::size_t i = 0; i < componentsToDisable.size() && i < originalComponentStates.size();
         ++i)
        if (engine::Component* component = componentsToDisable[i].Get())
            component->SetEnabled(originalComponentStates[i]);
    for (std::size_t i = 0; i < collidersToDisable.size() && i < originalColliderStates.size(); ++i)
        if (engine::Collider2D* collider = collidersToDisable[i].Get())
            collider->SetEnabled(originalColliderStates[i]);
    Log::Info("[EditorModeDisabler] Restored {} components and {} colliders on {} for game mode",
              componentsToDisable.size(), collidersToDisable.size(), gameObject().name());
}

}  // namespace Tovrik::MapEditor
