/*
 * Moves a knife between lying free and being carried, and plays its kill sound. Contact offers it
 * to a square, PickupBy attaches it, and Drop releases it and starts ReenablePickup, which keeps
 * it out of reach for pickupDelay seconds. SquareController::TryKnifeKill drops it at the point of
 * a kill, DropAll where its carrier stands.
 */
#include "game/race/KnifeController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/AudioManager.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

SquareController* KnifeController::CurrentOwner() const {
    return currentOwner.Get();
}

void KnifeController::Awake() {
    col2d = GetComponent<engine::Collider2D>();
    if (col2d) col2d->SetTrigger(true);
}

void KnifeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canBePickedUp || currentOwner) return;
    if (auto* square = other.gameObject().GetComponent<SquareController>())
        square->PickupItem(this);
}

void KnifeController::PickupBy(SquareController& picker) {
    currentOwner = &picker;
    canBePickedUp = false;
    // With the collider off, a carried knife raises no contacts of its own.
    if (col2d) col2d->SetEnabled(false);
    transform().SetParent(&picker.transform(), false);
    transform().SetLocalPosition(carryOffset);
    transform().SetLocalRotation(carryRotationZ);
}

// Handles a knife without an owner too: it is detached where it is, worldPos is ignored, and the
// delay starts if it can't be picked up yet.
void KnifeController::Drop(engine::Vec2 worldPos) {
    if (!currentOwner) {
        if (transform().parent()) transform().SetParent(nullptr);
        if (!canBePickedUp) StartRoutine(ReenablePickup());
        return;
    }
    transform().SetParent(nullptr);
    transform().SetPosition({worldPos, 0});
    transform().SetRotation(0);
    currentOwner = nullptr;
    StartRoutine(ReenablePickup());
}

engine::Routine KnifeController::ReenablePickup() {
    canBePickedUp = false;
    // Switches the collider off for both paths through Drop, so the knife can't be touched during
    // the wait.
    if (col2d) col2d->SetEnabled(false);
    co_await engine::WaitSeconds(pickupDelay);
    if (col2d) col2d->SetEnabled(true);
    canBePickedUp = true;
}

// Without a clip it returns before looking for the audio manager, so a silent knife logs no
// warning.
void KnifeController::PlayKillSound() {
    if (!killSound) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        engine::Log::Warning(
            "[{}] AudioManager.Instance is null. Cannot check SFX settings to play kill sound.",
            gameObject().name());
        return;
    }
    if (audio->IsSfxOn()) audio->PlaySfx(killSound);
}

}  // namespace Tovrik::Entities
