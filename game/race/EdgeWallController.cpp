#include "game/race/EdgeWallController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

using engine::Log;

namespace {
// Moving a static wall wakes every body near it, so a wall is only written when the view moved.
void PinAt(engine::GameObject* wall, engine::Vec3 at) {
    if (wall && wall->transform().position() != at) wall->transform().SetPosition(at);
}
}  // namespace

void EdgeWallController::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!mainCamera) {
        Log::Error("[EdgeWallController] Main Camera not found! Please assign a camera.");
        SetEnabled(false);
        return;
    }
    if (!wallLeft || !wallRight)
        Log::Warning(
            "[EdgeWallController] WallLeft or WallRight is not assigned. Script will not update "
            "their positions.");
    UpdateWallPositions();
}

// After the frame's updates, so a screen that turned or changed shape moves the walls at once.
void EdgeWallController::LateUpdate() {
    UpdateWallPositions();
}

void EdgeWallController::UpdateWallPositions() {
    if (!mainCamera) return;
    const engine::Vec3 centre = mainCamera->transform().position();
    const float halfWidth = mainCamera->orthographicSize * mainCamera->aspect();
    PinAt(wallLeft.Get(), {centre.x - halfWidth, centre.y, zPosition});
    PinAt(wallRight.Get(), {centre.x + halfWidth, centre.y, zPosition});
}
