/*
 * Awake measures the camera's view once and builds four walls along its edges, under a container
 * of their own, as triggers on the ghost layer. The two public switches later move all of them
 * between that state and solid walls on the default layer. Both go through SetWalls, which walks
 * the container's children, so they do nothing until Awake has made the container.
 */
#include "game/editor/EdgeWallController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace Tovrik::MapEditor {

void EdgeWallController::Awake() {
    if (!targetCamera) targetCamera = engine::Camera::main();
    const engine::Camera* camera = targetCamera.Get();
    if (!camera) {
        engine::Log::Error("EdgeWallController: No camera assigned!");
        SetEnabled(false);
        return;
    }
    engine::GameObject* container = engine::GameObject::Create("[FrameWalls]", &transform());
    _container = &container->transform();

    // The orthographic size is half the view's height. With size 10, aspect 0.5625, thickness 0.5
    // and the camera at the origin, h is 10 and w is 5.625. The left wall is then centred at x =
    // -5.375, 0.5 wide and 20 high, its outer face on the view's edge.
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const engine::Vec3 c = camera->transform().position();
    const float t = thickness;
    struct Wall {
        const char* name;
        const engine::Template* prefab;
        engine::Vec2 centre, scale;
    };
    const Wall walls[] = {
        {"Left", wallVerticalPrefab, {c.x - w + t / 2, c.y}, {t, 2 * h}},
        {"Right", wallVerticalPrefab, {c.x + w - t / 2, c.y}, {t, 2 * h}},
        {"Top", wallHorizontalPrefab, {c.x, c.y + h - t / 2}, {2 * w, t}},
        {"Bottom", wallHorizontalPrefab, {c.x, c.y - h + t / 2}, {2 * w, t}},
    };
    const int layer = engine::Layers::Add(EDITOR_GHOST_LAYER);
    for (const Wall& wall : walls) {
        // One missing template costs two walls, since each serves a pair; the other pair is still
        // made.
        if (!wall.prefab) {
            engine::Log::Warning("EdgeWallController: no template for the {} wall.", wall.name);
            continue;
        }
        engine::GameObject* made =
            engine::Instantiate(*wall.prefab, {wall.centre.x, wall.centre.y, 0}, 0, &*_container);
        made->SetName(std::string("Wall_") + wall.name);
        made->transform().SetLocalScale({wall.scale.x, wall.scale.y, 1});
        made->SetLayer(layer);
        if (auto* collider = made->GetComponent<engine::Collider2D>()) collider->SetTrigger(true);
    }
}

void EdgeWallController::ActivateGameplayColliders() {
    SetWalls(engine::Layers::kDefault, false);
}

void EdgeWallController::SetEditorModeColliders() {
    SetWalls(engine::Layers::Add(EDITOR_GHOST_LAYER), true);
}

void EdgeWallController::SetWalls(int layer, bool trigger) {
    engine::Transform* container = _container.Get();
    if (!container) return;
    for (engine::Transform* wall : container->children()) {
        wall->gameObject().SetLayer(layer);
        if (auto* collider = wall->gameObject().GetComponent<engine::Collider2D>())
            collider->SetTrigger(trigger);
    }
}

}  // namespace Tovrik::MapEditor
