/*
 * Compares the colour of a touching square with its own and, on a match, spawns the effect, plays
 * the sound and destroys itself. A contact that fails a check changes nothing, so the obstacle
 * stays solid.
 */
#include "game/race/ColorMatchBreakable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/race/MapObjectSupport.h"
#include "game/race/SquareController.h"

namespace Tovrik::Map {

void ColorMatchBreakable::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Needed because the comparison below would otherwise let a square whose colour is also None
    // break it.
    if (obstacleColor == Core::SquareColorType::None) return;
    if (!collision.gameObject->CompareTag("Square")) return;
    auto* square = collision.gameObject->GetComponent<Entities::SquareController>();
    if (square && square->squareColor == obstacleColor) BreakObstacle();
}

void ColorMatchBreakable::BreakObstacle() {
    if (breakEffectPrefab) engine::Instantiate(*breakEffectPrefab, transform().position(), 0);
    PlayBreakSound(breakSound, "ColorMatchBreakable");
    engine::Destroy(&gameObject());
}

void ColorMatchBreakable::Describe(nlohmann::json& out) const {
    out["obstacleColor"] = engine::EnumName(obstacleColor);
}

}  // namespace Tovrik::Map
