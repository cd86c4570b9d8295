// The advancing dead-zone wall: it waits just outside the view, starts across the map a few
// seconds after the race starts and speeds up as the race goes on, sweeping up stragglers.
// Deaths and crushes are the square's own rules, keyed on the wall's "DeadZone" tag.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/race/SquarePusher.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace Tovrik::Map {

class DeadZoneController : public engine::Component, public Entities::SquarePusher {
    ENGINE_COMPONENT(DeadZoneController)

public:
    engine::Vec2 moveDirection{0, -1};  // unit length once awake
    float baseMoveSpeed = 0.5f;
    // Seconds since the wall started to speed multiplier; flat beyond its keys.
    engine::Curve speedMultiplierOverTime = engine::Curve::Linear(0, 1, 30, 2);
    float startDelay = 5;  // scaled seconds after the race start
    bool useManualStartPosition = false;
    float offScreenMargin = 2;  // from the view's edge to the wall's centre
    bool useStopPoint = false;
    engine::Vec2 stopTargetPosition;

    void StartMoving();
    void HandleActualRaceStart();
    // The direction whether the wall moves or not.
    engine::Vec2 GetMoveDirection() const override { return moveDirection; }
    bool IsMoving() const { return isMoving; }
    float TimeSinceMovementStarted() const { return timeSinceMovementStarted; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void PlaceOffScreen();
    bool ReachedStopPoint() const;
    void BeginMovement();
    engine::Routine StartAfterDelay();

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Rigidbody2D> rb;
    float timeSinceMovementStarted = 0;
    bool isMoving = false;
};

}  // namespace Tovrik::Map
