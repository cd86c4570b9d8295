// Frames the editor's view with four walls, flush with its edges and inside it, so that nothing
// is placed where the camera cannot show it. Unlike the race's edge walls, these are made here
// and placed once.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Template;
class Transform;
}  // namespace engine

namespace Tovrik::MapEditor {

class EdgeWallController : public engine::Component {
    ENGINE_COMPONENT(EdgeWallController)

public:
    static constexpr const char* EDITOR_GHOST_LAYER = "EditorGhost";

    engine::Ref<engine::Camera> targetCamera;  // the main camera when not set
    const engine::Template* wallVerticalPrefab = nullptr;
    const engine::Template* wallHorizontalPrefab = nullptr;
    float thickness = 0.5f;

    void Awake() override;

    // Solid walls on the default layer, or back to editor triggers.
    void ActivateGameplayColliders();
    void SetEditorModeColliders();

private:
    void SetWalls(int layer, bool trigger);

    engine::Ref<engine::Transform> _container;
};

}  // namespace Tovrik::MapEditor
