/*
 * Shuttles a kinematic body between pointA and pointB by setting its velocity, from the race start
 * until it is disabled. OnEnable resets the state and waits for the race signal, and
 * HandleRaceStart sets the first target. From then on FixedUpdate travels, detects arrival,
 * optionally pauses, and turns round through SwitchTarget.
 */
#include "game/race/CyclicMovingPlatform.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/race/GameManager.h"

using engine::Vec2;
using Tovrik::Core::GameManager;
using Tovrik::Core::GameState;

namespace {
constexpr float ARRIVAL_WINDOW = 0.05f;
constexpr float AT_POINT_DISTANCE = 0.01f;
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float SAME_POINT_SQR_DISTANCE = 1e-10f;
}  // namespace

void CyclicMovingPlatform::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    if (!rb) {
        engine::Log::Error("[CyclicMovingPlatform] {} has no Rigidbody2D and cannot move.",
                           gameObject().name());
        return;
    }
    rb->SetBodyType(engine::BodyType::Kinematic);
    rb->SetVelocity({});
}

// A platform without a body stays where the scene put it, even when enabled again later.
void CyclicMovingPlatform::OnEnable() {
    if (!rb) return;
    isPaused = false;
    _canMove = false;
    pauseTimer = 0;
    rb->SetVelocity({});
    if (autoSetStartingPosition) PlaceOnStart();
    GameManager::OnActualRaceStart.Connect(this, [this] { HandleRaceStart(); });
    GameManager* race = GameManager::Instance();
    // The signal has already gone out for a platform enabled in mid-race, so it starts itself.
    if (race && race->CurrentGameState() == GameState::Racing) HandleRaceStart();
}

// Treats the points as offsets: placed at (5, 1) without rotation, an offset of (2, 0) becomes (7,
// 1). Converting them a second time would add the placement twice.
void CyclicMovingPlatform::Start() {
    if (!pointsRelativeToPlacement || !rb) return;
    const Vec2 placed = transform().position().xy();
    const float turn = transform().rotation();
    pointA = placed + pointA.Rotated(turn);
    pointB = placed + pointB.Rotated(turn);
    if (_canMove) {  // enabled while racing: the first target moved with the points
        currentTarget = pointB;
        ComputeDirection();
    }
}

// Clearing the velocity matters because a kinematic body would otherwise keep gliding with no
// FixedUpdate to stop it.
void CyclicMovingPlatform::OnDisable() {
    GameManager::OnActualRaceStart.Disconnect(this);
    _canMove = false;
    if (rb) rb->SetVelocity({});
}

// Ignored while already moving, so a repeated start neither cuts a pause short nor resets the
// target.
void CyclicMovingPlatform::HandleRaceStart() {
    if (_canMove || !rb) return;
    isPaused = false;
    _canMove = true;
    pauseTimer = 0;
    if (autoSetStartingPosition && Vec2::Distance(rb->position(), pointA) > AT_POINT_DISTANCE)
        PlaceOnStart();
    currentTarget = pointB;
    ComputeDirection();
}

Vec2 CyclicMovingPlatform::GetMoveDirection() const {
    return _canMove && !isPaused ? _currentMoveDirection : Vec2{};
}

// During a pause currentTarget is still the end just reached; it switches only when the timer runs
// out.
void CyclicMovingPlatform::FixedUpdate() {
    if (!_canMove) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (isPaused) {
        pauseTimer -= dt;
        if (pauseTimer <= 0) {
            isPaused = false;
            SwitchTarget();
        }
        return;
    }
    // Within one step's travel counts as arrived too, or a fast platform would step over the
    // arrival window and travel on for ever.
    const float left = Vec2::Distance(rb->position(), currentTarget);
    // At speed 10 and a step of 0.02 s the travel is 0.2, so 0.15 left counts as arrived. At speed
    // 2 the travel is 0.04 and the fixed window of 0.05 decides.
    if (left >= ARRIVAL_WINDOW && left > speed * dt) {
        rb->SetVelocity(_currentMoveDirection * speed);
        return;
    }
    // Snapping to the exact end keeps the leftover distance from adding up over many trips.
    rb->MovePosition(currentTarget);
    rb->SetVelocity({});
    if (pauseAtEndpoints > 0) {
        pauseTimer = pauseAtEndpoints;
        isPaused = true;
    } else {
        SwitchTarget();
    }
}

void CyclicMovingPlatform::PlaceOnStart() {
    transform().SetPosition({pointA, 0});
}

// Tells which end is the target by position, so no separate flag has to be kept in step with
// currentTarget.
bool CyclicMovingPlatform::TargetIsPointA() const {
    return (currentTarget - pointA).SqrLength() < SAME_POINT_SQR_DISTANCE;
}

void CyclicMovingPlatform::SwitchTarget() {
    currentTarget = TargetIsPointA() ? pointB : pointA;
    ComputeDirection();
}

// Standing on the target already, the platform heads for the other end.
void CyclicMovingPlatform::ComputeDirection() {
    const Vec2 p = rb->position();
    Vec2 direction;
    // The difference to a target this close is almost zero and would give no usable direction, so
    // the line between the two ends is used instead.
    if (Vec2::Distance(p, currentTarget) > AT_POINT_DISTANCE)
        direction = currentTarget - p;
    else
        direction = TargetIsPointA() ? pointB - pointA : pointA - pointB;
    _currentMoveDirection = direction.Normalized();
}

void CyclicMovingPlatform::Describe(nlohmann::json& out) const {
    out["canMove"] = _canMove;
    out["isPaused"] = isPaused;
    out["currentTarget"] = {currentTarget.x, currentTarget.y};
    const Vec2 direction = GetMoveDirection();
    out["moveDirection"] = {direction.x, direction.y};
}
