/*
 * Supplies the steps that ReplicationBooster and SpeedBooster are built from. The derived class
 * calls RequireTriggerCollider in Awake, asks CandidateSquare about each contact, applies its own
 * effect and calls UseUp if that worked.
 */
#include "game/race/SingleUseBooster.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/AudioManager.h"
#include "game/race/SquareController.h"

namespace Tovrik::Interactables {

using Entities::SquareController;

bool SingleUseBooster::RequireTriggerCollider(std::string_view className) {
    auto* col = GetComponent<engine::Collider2D>();
    if (!col) {
        engine::Log::Error("[{}] Đối tượng {} cần có Collider2D để hoạt động!", className,
                           gameObject().name());
        SetEnabled(false);
        return false;
    }
    col->SetTrigger(true);
    return true;
}

SquareController* SingleUseBooster::CandidateSquare(const engine::Collider2D& other) const {
    if (_isPickedUp || !other.gameObject().CompareTag(squareTag)) return nullptr;
    auto* square = other.gameObject().GetComponent<SquareController>();
    // Rules out dead squares alone, so one that is idle or finished still counts as a candidate,
    // unlike in MovingSquare.
    if (!square || square->CurrentState() == SquareController::State::Dead) return nullptr;
    return square;
}

void SingleUseBooster::UseUp(std::string_view className) {
    // Set first, so that CandidateSquare turns away any further contact that arrives before the
    // object is gone.
    _isPickedUp = true;
    const engine::Vec3 at = transform().position();
    if (pickupEffectPrefab) engine::Instantiate(*pickupEffectPrefab, at, 0);
    if (pickupSound) {
        // The clip is played at a point in the world and not by a source on this object, which is
        // about to be destroyed.
        if (AudioManager* audio = AudioManager::Instance()) {
            if (audio->IsSfxOn())
                engine::AudioSource::PlayClipAtPoint(*pickupSound, at, pickupSoundVolume);
        } else {
            engine::Log::Warning(
                "[{}/{}] AudioManager.Instance is null. Cannot check SFX settings to play pickup "
                "sound.",
                gameObject().name(), className);
        }
    }
    engine::Destroy(&gameObject());
}

}  // namespace Tovrik::Interactables
