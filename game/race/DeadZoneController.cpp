/*
 * Drives a kinematic wall across the map along one unit direction. Awake fetches the camera and
 * body, normalises the direction and, unless placed by hand, puts the wall outside the view; if
 * the camera or body is missing, it disables the component. OnEnable connects to the race start,
 * which leads through StartMoving to BeginMovement, either at once or after the delay routine.
 * From then on FixedUpdate advances the wall each physics step until the optional stop point is
 * reached. The flag isMoving gates that step, and timeSinceMovementStarted feeds the speed curve.
 */
#include "game/race/DeadZoneController.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/race/GameManager.h"

using engine::Log;
using engine::Time;
using engine::Vec2;
using Tovrik::Core::GameManager;

namespace Tovrik::Map {

void DeadZoneController::Awake() {
    mainCamera = engine::Camera::main();
    rb = GetComponent<engine::Rigidbody2D>();
    if (!mainCamera) {
        Log::Error("[DeadZoneController] Không tìm thấy Main Camera!");
        SetEnabled(false);
        return;
    }
    if (!rb) {
        Log::Error("[DeadZoneController] Cần có Rigidbody2D (Kinematic) trên đối tượng này!");
        SetEnabled(false);
        return;
    }
    rb->SetBodyType(engine::BodyType::Kinematic);
    // FixedUpdate multiplies this vector by the speed, so it has to be unit length: (0, -3) left
    // as it is would move the wall three times too fast.
    if (moveDirection.SqrLength() > 0) {
        moveDirection = moveDirection.Normalized();
    } else {
        Log::Warning("[{}] DeadZoneController moveDirection is zero. Defaulting to (0, -1).",
                     gameObject().name());
        moveDirection = {0, -1};
    }
    // Comes last because the placement reads the camera and the normalised direction.
    if (!useManualStartPosition) PlaceOffScreen();
}

// Opposite to the direction of travel, just beyond the view's edge; a tie counts as vertical.
void DeadZoneController::PlaceOffScreen() {
    // With a view half height of 5, a margin of 2, the camera at y = 0 and direction (0, -1), y
    // becomes 0 + 1 * (5 + 2) = 7, above the view, and the wall travels down into it. The z
    // coordinate is kept.
    const engine::Vec3 camera = mainCamera->transform().position();
    const float halfHeight = mainCamera->orthographicSize;
    const Vec2 d = moveDirection;
    engine::Vec3 p = transform().position();
    if (std::abs(d.x) > std::abs(d.y)) {
        p.x = camera.x - d.x * (halfHeight * mainCamera->aspect() + offScreenMargin);
        p.y = camera.y;
    } else {
        p.x = camera.x;
        p.y = camera.y - d.y * (halfHeight + offScreenMargin);
    }
    transform().SetPosition(p);
}

void DeadZoneController::OnEnable() {
    // Without a manager the wall stays unconnected until it is enabled again; StartMoving can
    // still be called directly.
    if (!GameManager::Instance()) {
        Log::Warning(
            "[{}] GameManager.Instance is null on Enable. Cannot subscribe to OnActualRaceStart.",
            gameObject().name());
        return;
    }
    GameManager::OnActualRaceStart.Connect(this, [this] { HandleActualRaceStart(); });
}

void DeadZoneController::OnDisable() {
    if (GameManager::Instance()) GameManager::OnActualRaceStart.Disconnect(this);
}

void DeadZoneController::HandleActualRaceStart() {
    Log::Trace("[{}] DeadZoneController received OnActualRaceStart. Time scale: {}, real time: {}",
               gameObject().name(), Time::timeScale(), Time::realtimeSinceStartup());
    StartMoving();
}

void DeadZoneController::StartMoving() {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("[{}] DeadZoneController cannot start moving: its GameObject is inactive.",
                     gameObject().name());
        return;
    }
    // A delay of zero or less skips the routine and starts on the spot.
    if (startDelay > 0) {
        StartRoutine(StartAfterDelay());
        return;
    }
    BeginMovement();
    Log::Trace("[{}] DeadZoneController started moving immediately.", gameObject().name());
}

// The routine stops with its object, so a wall deactivated during the delay never starts.
engine::Routine DeadZoneController::StartAfterDelay() {
    Log::Trace(
        "[{}] DeadZoneController will start moving after {} s. Time scale: {}, real time: {}",
        gameObject().name(), startDelay, Time::timeScale(), Time::realtimeSinceStartup());
    co_await engine::WaitSeconds(startDelay);
    BeginMovement();
    Log::Trace("[{}] DeadZoneController started moving after the delay. Real time: {}",
               gameObject().name(), Time::realtimeSinceStartup());
}

// Resets the clock with the flag, so the speed curve is read from its beginning.
void DeadZoneController::BeginMovement() {
    isMoving = true;
    timeSinceMovementStarted = 0;
}

void DeadZoneController::FixedUpdate() {
    if (!isMoving || !rb) return;  // a wall that was enabled again without its body
    // Tested before the step, so the wall comes to rest where the last step took it, which may be
    // slightly past the stop point.
    if (useStopPoint && ReachedStopPoint()) {
        isMoving = false;
        rb->SetVelocity({});
        return;
    }
    const float dt = Time::fixedDeltaTime();
    timeSinceMovementStarted += dt;
    // With the default curve and base speed, 15 s of movement give a multiplier of 1.5, so 0.75
    // units per second.
    const float multiplier = speedMultiplierOverTime.Evaluate(timeSinceMovementStarted);
    rb->MovePosition(rb->position() + moveDirection * (baseMoveSpeed * multiplier * dt));
}

// On the direction's dominant axis only; a zero component there never stops the wall.
bool DeadZoneController::ReachedStopPoint() const {
    // For direction (0, -1) and a stop at y = -4, the wall goes on at -3.9 and stops at -4 or
    // below, whatever its x.
    const bool horizontal = std::abs(moveDirection.x) > std::abs(moveDirection.y);
    const float along = horizontal ? moveDirection.x : moveDirection.y;
    const float position = horizontal ? rb->position().x : rb->position().y;
    const float stop = horizontal ? stopTargetPosition.x : stopTargetPosition.y;
    return (along > 0 && position >= stop) || (along < 0 && position <= stop);
}

void DeadZoneController::Describe(nlohmann::json& out) const {
    out["moveDirection"] = {moveDirection.x, moveDirection.y};
    out["isMoving"] = isMoving;
    out["timeSinceMovementStarted"] = timeSinceMovementStarted;
}

}  // namespace Tovrik::Map
