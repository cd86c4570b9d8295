// A knife pickup: carried above a moving square, it kills the first moving square its carrier
// touches and falls at the point of contact.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioClip;
class Collider2D;
}  // namespace engine

namespace Tovrik::Entities {

class SquareController;

class KnifeController : public engine::Component {
    ENGINE_COMPONENT(KnifeController)

public:
    engine::Vec3 carryOffset{0, 0.5f, 0};
    float carryRotationZ = 45;
    float pickupDelay = 0.5f;
    const engine::AudioClip* killSound = nullptr;

    SquareController* CurrentOwner() const;
    bool CanBePickedUp() const { return canBePickedUp; }

    void PickupBy(SquareController& picker);
    void Drop(engine::Vec2 worldPos);
    void PlayKillSound();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ReenablePickup();

    engine::Ref<SquareController> currentOwner;
    engine::Ref<engine::Collider2D> col2d;
    bool canBePickedUp = true;
};

}  // namespace Tovrik::Entities
