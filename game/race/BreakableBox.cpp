/*
 * Turns the first contact with an object tagged "Square" into a one-time break. Break spawns the
 * effect and the loose pieces as separate objects, so they outlive the box, which is destroyed
 * last. ApplyForceToPieces then gives each rigid body among the pieces its own push and spin.
 */
#include "game/race/BreakableBox.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/race/MapObjectSupport.h"
#include "game/race/RaceRandom.h"

namespace Tovrik::Map {

void BreakableBox::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!_isBroken && collision.gameObject->CompareTag("Square")) Break();
}

void BreakableBox::Break() {
    _isBroken = true;
    const engine::Vec3 at = transform().position();
    if (breakEffectPrefab) engine::Instantiate(*breakEffectPrefab, at, 0);
    PlayBreakSound(breakSound, "BreakableBox");
    if (brokenPiecesPrefab) {
        engine::GameObject* pieces =
            engine::Instantiate(*brokenPiecesPrefab, at, transform().rotation());
        ApplyForceToPieces(*pieces);
        if (brokenPiecesLifetime > 0) engine::Destroy(pieces, brokenPiecesLifetime);
    }
    engine::Destroy(&gameObject());
}

// Normalizing makes every push equally strong, so only its direction is random. With a force of 2
// the torque lies between -1 and 1. A force of 0 or less leaves the pieces where they spawned and
// draws no random numbers.
void BreakableBox::ApplyForceToPieces(engine::GameObject& piecesParent) {
    if (brokenPiecesExplosionForce <= 0) return;
    engine::Random& random = Core::RaceRandom();
    for (engine::Rigidbody2D* piece : piecesParent.GetComponentsInChildren<engine::Rigidbody2D>()) {
        const engine::Vec2 direction = random.NextInUnitDisc().Normalized();
        piece->AddForce(direction * brokenPiecesExplosionForce, engine::ForceMode2D::Impulse);
        const float spin = random.NextFloat(-1, 1);
        piece->AddTorque(spin * brokenPiecesExplosionForce * 0.5f, engine::ForceMode2D::Impulse);
    }
}

void BreakableBox::Describe(nlohmann::json& out) const {
    out["isBroken"] = _isBroken;
}

}  // namespace Tovrik::Map
