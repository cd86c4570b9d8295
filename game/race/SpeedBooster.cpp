/*
 * Connects a contact to SquareController::ApplySpeedBoost and spends the pad through UseUp only
 * when the boost was accepted.
 */
#include "game/race/SpeedBooster.h"

#include "game/race/SquareController.h"

namespace Tovrik::Interactables {

void SpeedBooster::Awake() {
    RequireTriggerCollider(StaticClassName());
}

void SpeedBooster::OnTriggerEnter2D(engine::Collider2D& other) {
    Entities::SquareController* square = CandidateSquare(other);
    // A refused boost returns here, which leaves the pad in place for another touch.
    if (!square ||
        !square->ApplySpeedBoost(speedMultiplier, duration, activeEffectWhileBoostedPrefab))
        return;
    UseUp(StaticClassName());
}

}  // namespace Tovrik::Interactables
