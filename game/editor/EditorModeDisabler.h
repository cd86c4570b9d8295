// Keeps a race object placed in the editor inert: while the editor runs it switches off the
// object's interactive components and the colliders through which they would be reached, and
// gives them back their template states once the editor is gone. What is saved is thus exactly
// what is played, yet a speed pad does not boost and a box does not break in the editor.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Tovrik::MapEditor {

class EditorModeDisabler : public engine::Component {
    ENGINE_COMPONENT(EditorModeDisabler)

public:
    // Filled by auto-detection when empty.
    std::vector<engine::Ref<engine::Component>> componentsToDisable;
    std::vector<engine::Ref<engine::Collider2D>> collidersToDisable;
    bool autoDetectInteractiveComponents = true;

    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

    // Applies the mode at once, even when it is unchanged.
    void SetEditorMode(bool editorMode);
    bool IsInEditorMode() const { return isInEditorMode; }
    // Editor mode holds while the editor's manager exists and its object is active.
    static bool EditorIsRunning();

private:
    void Refresh();
    void Apply();
    void DetectComponents();
    void DetectComponentsOf(engine::GameObject& part);
    void DetectColliders();
    void DetectCollidersOf(engine::GameObject& part);

    std::vector<bool> originalComponentStates;
    std::vector<bool> originalColliderStates;
    bool isInEditorMode = false;
};

}  // namespace Tovrik::MapEditor
