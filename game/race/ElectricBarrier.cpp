/*
 * Turns its collider into a trigger, so squares enter it instead of bouncing off, and kills those
 * that MovingSquare accepts for the tag; other visitors are ignored. A missing haptics manager
 * costs only the vibration, not the kill.
 */
#include "game/race/ElectricBarrier.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/HapticFeedbackManager.h"
#include "game/race/MapObjectSupport.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

void ElectricBarrier::Awake() {
    Map::MakeColliderTrigger(*this, "[ElectricBarrier] Đối tượng cần có Collider2D!");
}

void ElectricBarrier::OnTriggerEnter2D(engine::Collider2D& other) {
    SquareController* square = Map::MovingSquare(other.gameObject(), squareTag);
    if (!square) return;
    // Read before the death, so the sound and the effect share the spot where the square was
    // caught.
    const engine::Vec3 at = square->transform().position();
    Map::PlaySfxAt(touchSound, at, touchSoundVolume, *this, "touch");
    if (HapticFeedbackManager* haptics = HapticFeedbackManager::Instance())
        haptics->Vibrate();
    else
        engine::Log::Warning("[{}] HapticFeedbackManager.Instance is null. Cannot play vibration.",
                             gameObject().name());
    if (squareDeathEffectPrefab) engine::Instantiate(*squareDeathEffectPrefab, at, 0);
    square->Die("electric_barrier");
}

}  // namespace Tovrik::Entities
