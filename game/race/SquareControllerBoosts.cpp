// The square's speed boost and its replication into clones.
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/race/GameManager.h"
#include "game/race/RaceRandom.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

using Core::GameManager;
using engine::Vec2;

// Boosting a square that is already boosted first goes back to the base speed: with targetSpeed 8,
// a 1.5 boost gives 12, and a later 2 boost gives 16, not 24. A square that is not moving yet is
// accepted as well; its targetSpeed changes while its velocity is left alone.
bool SquareController::ApplySpeedBoost(float multiplier, float boostDuration,
                                       const engine::Template* effectPrefab) {
    if (moveState == MoveState::Dead) return false;
    // From the unboosted speed every time, so boosts replace each other and never stack.
    if (isSpeedBoosted)
        ResetSpeedToOriginal();
    else
        originalTargetSpeed = targetSpeed;
    targetSpeed *= multiplier;
    MatchVelocityToTargetSpeed();
    isSpeedBoosted = true;
    engine::Log::Trace("[{}] Speed boosted → {}", gameObject().name(), targetSpeed);

    if (engine::GameObject* shown = currentActiveBoostEffectInstance.Get()) engine::Destroy(shown);
    currentActiveBoostEffectInstance = nullptr;
    if (effectPrefab)
        currentActiveBoostEffectInstance = engine::Instantiate(*effectPrefab, &transform());
    // The handle is kept so that ResetSpeedToOriginal can stop this timer when the boost is
    // replaced or ended early.
    speedBoostCoroutine = StartRoutine(SpeedBoostCoroutine(boostDuration));
    return true;
}

engine::Routine SquareController::SpeedBoostCoroutine(float duration) {
    co_await engine::WaitSeconds(duration);
    speedBoostCoroutine = {};  // ending now: the reset must not stop this routine
    ResetSpeedToOriginal();
}

// Without the guard, a square that was never boosted would take originalTargetSpeed's initial 0 as
// its target speed.
void SquareController::ResetSpeedToOriginal() {
    if (!isSpeedBoosted) return;
    targetSpeed = originalTargetSpeed;
    // targetSpeed has to be restored before this call, which scales the velocity to whatever
    // targetSpeed holds.
    MatchVelocityToTargetSpeed();
    isSpeedBoosted = false;
    engine::Log::Trace("[{}] Speed boost ended. Back to {}", gameObject().name(), targetSpeed);
    if (engine::GameObject* shown = currentActiveBoostEffectInstance.Get()) engine::Destroy(shown);
    currentActiveBoostEffectInstance = nullptr;
    // A boost ended early must not have its old timer cut a later boost short.
    if (speedBoostCoroutine) StopRoutine(speedBoostCoroutine);
    speedBoostCoroutine = {};
}

// Only the length of the velocity changes: (3, 4) with a target of 8 becomes (4.8, 6.4). At a
// speed of 0.1 or less the direction means too little to be scaled up, so the velocity stays.
// lastVel is refreshed too, or it would still hold the speed from before the change.
void SquareController::MatchVelocityToTargetSpeed() {
    if (moveState != MoveState::Move || !rb) return;
    const Vec2 v = rb->velocity();
    if (v.SqrLength() <= 0.01f) return;
    rb->SetVelocity(v.Normalized() * targetSpeed);
    lastVel = rb->velocity();
}

// True means that the request was accepted, not that count clones exist: a template without a
// SquareController yields none, and a count of 0 makes none.
bool SquareController::Replicate(int count, const engine::Template* prefab, float offsetRadius,
                                 float ejectionForce) {
    if (moveState == MoveState::Dead || !prefab) return false;
    engine::Log::Trace("[{}] Replicating {} clone(s) from template {}", squareName, count,
                       prefab->name());
    engine::Random& random = Core::RaceRandom();
    for (int i = 1; i <= count; ++i) {
        Vec2 d = random.NextInUnitDisc().Normalized();
        // A draw at the very centre of the disc has no direction, so up stands in; otherwise the
        // clone would land on the original and get no push.
        if (d.SqrLength() < 1e-10f) d = {0, 1};
        const engine::Vec3 origin = transform().position();
        engine::GameObject* made =
            engine::Instantiate(*prefab, origin + engine::Vec3{d * offsetRadius, 0}, 0);
        auto* clone = made->GetComponent<SquareController>();
        if (!clone) {
            engine::Destroy(made);
            continue;
        }
        clone->squareName = fmt::format("{}_Clone_{}", squareName, i);
        made->SetName(clone->squareName);
        clone->squareColor = squareColor;
        // This may be the boosted speed, so the base speed must travel with it below. Cloned from
        // a square boosted from 8 to 12 without it, the clone would treat 12 as its base at the
        // next boost.
        clone->targetSpeed = targetSpeed;
        if (isSpeedBoosted) {
            // No timer of its own: the clone stays boosted until a later boost, death or finish.
            clone->isSpeedBoosted = true;
            clone->originalTargetSpeed = originalTargetSpeed;
        }
        clone->Initialize();
        if (engine::Rigidbody2D* body = clone->body())
            body->AddForce(d * ejectionForce, engine::ForceMode2D::Impulse);
        if (GameManager* race = GameManager::Instance()) {
            race->RegisterNewSquare(clone);
            // A clone made outside the racing state is registered but not started here.
            if (race->CurrentGameState() == Core::GameState::Racing) clone->StartMoving();
        }
    }
    return true;
}

}  // namespace Tovrik::Entities
