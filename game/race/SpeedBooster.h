// The speed pad: multiplies the target speed of the first square that crosses it, for a while.
#pragma once

#include "game/race/SingleUseBooster.h"

namespace Tovrik::Interactables {

class SpeedBooster : public SingleUseBooster {
    ENGINE_COMPONENT(SpeedBooster)

public:
    float speedMultiplier = 1.5f;
    float duration = 4;
    const engine::Template* activeEffectWhileBoostedPrefab = nullptr;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tovrik::Interactables
