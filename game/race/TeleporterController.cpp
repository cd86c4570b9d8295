/*
 * Moves a square that touches the portal's trigger to the linked portal, all in one call. The
 * trigger handler filters out other objects and resting portals, TeleportSequence plays the
 * effects and moves the body, and CooldownRoutine holds the flag that keeps a portal closed. Both
 * ends must be free before anything happens, and both are closed by the same jump.
 */
#include "game/race/TeleporterController.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/race/MapObjectSupport.h"

namespace Tovrik::Environment {

void TeleporterController::Awake() {
    Map::MakeColliderTrigger(*this,
                             "[Teleporter] Không tìm thấy Collider2D trên cổng dịch chuyển!");
}

// The offset turns with the portal: (1, 0) on a portal turned a quarter turn counterclockwise
// becomes (0, 1), so the exit keeps its place relative to the portal's picture.
engine::Vec3 TeleporterController::GetExitPoint() const {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 offset = exitOffset.Rotated(transform().rotation());
    return {p.x + offset.x, p.y + offset.y, p.z};
}

void TeleporterController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isOnCooldown || !otherPortal) return;
    if (!Map::MovingSquare(other.gameObject(), squareTag)) return;
    TeleportSequence(other.gameObject());
}

void TeleporterController::TeleportSequence(engine::GameObject& squareGO) {
    TeleporterController* link = otherPortal.Get();
    // A resting partner cancels the whole jump before this portal's own cooldown, effect or sound
    // begins.
    if (!link || link->IsOnCooldown()) return;
    TeleporterController& partner = *link;

    StartRoutine(CooldownRoutine(teleportCooldown));
    if (teleportEffectPrefab) engine::Instantiate(*teleportEffectPrefab, transform().position(), 0);
    Map::PlaySfxAt(teleportSound, transform().position(), teleportSoundVolume, *this, "teleport");

    auto* body = squareGO.GetComponent<engine::Rigidbody2D>();
    engine::Vec2 velocity = body ? body->velocity() : engine::Vec2{};
    const engine::Vec3 exit = partner.GetExitPoint();
    const engine::Vec2 nudge = partner.transform().up().Normalized() * nudgeDist;
    squareGO.transform().SetPosition(exit + engine::Vec3(nudge));
    if (body) {
        // The velocity stays in world axes: the portals' turn does not rotate it.
        if (velocity.SqrLength() < 0.01f)
            velocity = partner.transform().right().Normalized() * ejectSpeed;
        // A speed below 0.1 (0.01 squared) has been replaced by ejectSpeed along the exit portal's
        // right axis, so that a nearly still square does not stay sitting on the exit.
        body->SetVelocity(velocity);
        body->SetAngularVelocity(0);
        body->WakeUp();
    }
    if (partner.teleportEffectPrefab) engine::Instantiate(*partner.teleportEffectPrefab, exit, 0);
    // The partner rests for this portal's teleportCooldown, not for its own.
    partner.StartRoutine(partner.CooldownRoutine(teleportCooldown));
}

engine::Routine TeleporterController::CooldownRoutine(float duration) {
    _isOnCooldown = true;
    co_await engine::WaitSeconds(duration);
    _isOnCooldown = false;
}

void TeleporterController::Describe(nlohmann::json& out) const {
    out["otherPortal"] = otherPortal ? otherPortal->gameObject().name() : "";
    out["isOnCooldown"] = _isOnCooldown;
}

}  // namespace Tovrik::Environment
