/*
 * Moves a gun between lying free and being carried, and plays the effects of its shot. A touch
 * offers the gun to the square, PickupBy binds it to its carrier, and Drop frees it and starts the
 * delay after which it can be taken again. The owner, canPick and the collider change together
 * along this cycle.
 */
#include "game/race/GunController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/AudioManager.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

SquareController* GunController::Owner() const {
    return owner.Get();
}

// Falls back to the gun's own position when the muzzle reference yields nothing, so callers get a
// usable point either way.
engine::Vec3 GunController::MuzzleWorldPos() const {
    const engine::Transform* point = muzzle.Get();
    return point ? point->position() : transform().position();
}

void GunController::Awake() {
    col = GetComponent<engine::Collider2D>();
    if (col) col->SetTrigger(true);
    if (!muzzle) muzzle = &transform();
    if (engine::SpriteRenderer* flash = muzzleFlashSprite.Get()) flash->SetEnabled(false);
    // Strips any mirroring from the placed gun: a scale of (-1, 1, 1) becomes (1, 1, 1), while z
    // is kept as it is.
    const engine::Vec3 scale = transform().localScale();
    transform().SetLocalScale({std::abs(scale.x), std::abs(scale.y), scale.z});
}

// Leaves the owner unset here: the square's PickupItem gets the offer, and ownership changes in
// PickupBy.
void GunController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canPick || owner) return;
    if (auto* square = other.gameObject().GetComponent<SquareController>())
        square->PickupItem(this);
}

void GunController::PickupBy(SquareController& square) {
    owner = &square;
    canPick = false;
    if (col) col->SetEnabled(false);
    // Parenting comes before the offset and rotation, because both are measured from the carrier.
    transform().SetParent(&square.transform(), false);
    transform().SetLocalPosition(carryOffset);
    transform().SetLocalRotation(carryRotationZ);
}

// Detaches before placing the gun, then clears the owner. The gun still can't be taken at this
// point, since canPick stays false until Reenable ends.
void GunController::Drop(engine::Vec2 position) {
    transform().SetParent(nullptr);
    transform().SetPosition({position, 0});
    transform().SetRotation(0);
    owner = nullptr;
    StartRoutine(Reenable());
}

engine::Routine GunController::Reenable() {
    canPick = false;
    co_await engine::WaitSeconds(pickupDelay);
    if (col) col->SetEnabled(true);
    canPick = true;
}

void GunController::RotateGun(engine::Vec2 dir) {
    // A direction shorter than 0.00001 has no useful angle, so the gun keeps its present rotation.
    if (dir.SqrLength() < 1e-10f) return;
    // Sets the world rotation: (1, 0) gives 0 degrees and (0, 1) gives 90.
    transform().SetRotation(std::atan2(dir.y, dir.x) * engine::kRad2Deg);
}

void GunController::ShowMuzzleFlash() {
    if (muzzleFlashSprite && gameObject().activeInHierarchy()) StartRoutine(MuzzleFlashRoutine());
    if (!shootSound) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        engine::Log::Warning(
            "[{}] AudioManager.Instance is null. Cannot check SFX settings to play shoot sound.",
            gameObject().name());
        return;
    }
    if (audio->IsSfxOn()) audio->PlaySfx(shootSound);
}

engine::Routine GunController::MuzzleFlashRoutine() {
    if (engine::SpriteRenderer* flash = muzzleFlashSprite.Get()) flash->SetEnabled(true);
    co_await engine::WaitSeconds(muzzleFlashDuration);
    // Looks the sprite up again after the wait instead of keeping a pointer across it.
    if (engine::SpriteRenderer* flash = muzzleFlashSprite.Get()) flash->SetEnabled(false);
}

}  // namespace Tovrik::Entities
