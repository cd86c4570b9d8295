// The square's side of the weapons: taking an item, aiming a held gun, firing, and the gun's
// return when its bullet ends.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/race/BulletController.h"
#include "game/race/GunController.h"
#include "game/race/KnifeController.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

using engine::Vec2;

// False means that the square did not take the item: it is not moving, its hands are full, or the
// item is neither a gun nor a knife. One check covers both weapons, so a held knife also blocks a
// gun.
bool SquareController::PickupItem(engine::Component* item) {
    if (moveState != MoveState::Move || !item) return false;
    const bool handsFree = !heldGun && !heldKnife;
    if (auto* gun = dynamic_cast<GunController*>(item)) {
        if (!handsFree) return false;
        heldGun = gun;
        gun->PickupBy(*this);
        // Time gathered while aiming an earlier gun must not count towards this gun's first shot.
        aimTimer = 0;
        gunStep = GunStep::Aiming;
        return true;
    }
    if (auto* knife = dynamic_cast<KnifeController*>(item)) {
        if (!handsFree) return false;
        heldKnife = knife;
        knife->PickupBy(*this);
        return true;
    }
    return false;
}

void SquareController::AimTick() {
    GunController* gun = heldGun.Get();
    if (!gun) return;
    const Vec2 self = transform().position().xy();
    const SquareController* target = nullptr;
    float nearest = 0;
    for (const SquareController* other : engine::FindObjectsOfType<SquareController>()) {
        if (other == this || other->moveState != MoveState::Move) continue;
        // Squared distances order the squares just as true distances do, without a square root.
        const float d = (other->transform().position().xy() - self).SqrLength();
        if (!target || d < nearest) {
            target = other;
            nearest = d;
        }
    }
    if (!target) {
        aimTimer = 0;
        return;
    }

    const Vec2 muzzle = gun->MuzzleWorldPos().xy();
    const Vec2 toTarget = target->transform().position().xy() - muzzle;
    const Vec2 aim = toTarget.Normalized();
    // The muzzle position was read before this turn, and the ray and the bullet both start from
    // that same point.
    gun->RotateGun(aim);

    // Only obstacles hold the shot; a wall in between takes the bullet instead.
    for (const auto& hit : engine::Physics2D::RaycastAll(muzzle, aim, toTarget.Length())) {
        if (hit.collider->gameObject().CompareTag(obstacleTag)) {
            aimTimer = 0;
            return;
        }
    }
    aimTimer += engine::Time::deltaTime();
    if (aimTimer < aimTime) return;
    Shoot(aim, muzzle);
    // The cooldown begins even when Shoot returned without making a bullet.
    gunStep = GunStep::Cooldown;
    coolTimer = gunCooldown;
}

void SquareController::Shoot(Vec2 dir, Vec2 muzzlePos) {
    const engine::GameObject* prototype = bulletPrefab ? &bulletPrefab->Prototype() : nullptr;
    // Checked on the prototype before anything is created, so a wrong template leaves no stray
    // object behind and the component lookup after Instantiate finds its BulletController.
    if (!prototype || !prototype->GetComponent<BulletController>() ||
        !prototype->GetComponent<engine::Collider2D>()) {
        engine::Log::Error("[{}] The bullet template needs a BulletController and a collider.",
                           squareName);
        return;
    }
    const float angle = std::atan2(dir.y, dir.x) * engine::kRad2Deg;
    engine::GameObject* bullet = engine::Instantiate(*bulletPrefab, {muzzlePos, 0}, angle);
    bullet->GetComponent<BulletController>()->Init(dir, bulletSpeed, heldGun.Get(), this, wallTag,
                                                   obstacleTag, squareTag);
    if (GunController* gun = heldGun.Get()) gun->ShowMuzzleFlash();
}

// The gun must be the one held now, so a late request for an earlier gun cannot take away its
// successor. Clearing heldGun frees the hands for PickupItem; gunStep stays as it is, and AimTick
// returns at once without a gun.
void SquareController::RequestGunDrop(GunController* gun) {
    if (!gun || heldGun.Get() != gun) return;
    gun->Drop(gun->MuzzleWorldPos().xy());
    heldGun = nullptr;
}

}  // namespace Tovrik::Entities
