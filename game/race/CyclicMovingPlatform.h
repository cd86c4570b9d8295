// A kinematic platform that shuttles between two world points once the race has started, pausing
// at each end. Tagged "MovingCrusherPlatform", it crushes squares pressed against a fixed wall;
// the crush test is the square's and reads the platform's direction from here.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/race/SquarePusher.h"

namespace engine {
class Rigidbody2D;
}

class CyclicMovingPlatform : public engine::Component, public Tovrik::Entities::SquarePusher {
    ENGINE_COMPONENT(CyclicMovingPlatform)

public:
    engine::Vec2 pointA{-2, 0};  // the start point
    engine::Vec2 pointB{2, 0};   // the first target
    float speed = 2;
    bool autoSetStartingPosition = true;
    float pauseAtEndpoints = 0.5f;  // 0 or less turns back at once
    // The points are offsets from where the platform stands at its start step, turned with it:
    // a platform placed by a map maker travels its path around its own place.
    bool pointsRelativeToPlacement = false;

    // Zero while paused and before the movement started: a standing platform pushes nothing.
    engine::Vec2 GetMoveDirection() const override;
    // Starts the movement; a moving platform ignores further race starts.
    void HandleRaceStart();
    engine::Vec2 CurrentTarget() const { return currentTarget; }
    bool IsPaused() const { return isPaused; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void PlaceOnStart();
    void ComputeDirection();
    void SwitchTarget();
    bool TargetIsPointA() const;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vec2 currentTarget;
    engine::Vec2 _currentMoveDirection;  // fixed when the target is set
    float pauseTimer = 0;
    bool isPaused = false;
    bool _canMove = false;
};
