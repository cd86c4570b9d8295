// The clone booster: a square of an allowed colour that touches it splits off clones of its
// colour, which race as squares of their own.
#pragma once

#include <vector>

#include "game/core/ColorPrefabPair.h"
#include "game/race/SingleUseBooster.h"

namespace Tovrik::Interactables {

class ReplicationBooster : public SingleUseBooster {
    ENGINE_COMPONENT(ReplicationBooster)

public:
    int numberOfClones = 4;
    std::vector<Core::SquareColorType> allowedColors;  // empty: no square may use it
    std::vector<Core::ColorPrefabPair> colorSpecificPrefabs;
    float spawnOffsetRadius = 1;
    float spawnEjectionForce = 2;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tovrik::Interactables
