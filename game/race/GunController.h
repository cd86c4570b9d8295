// A gun pickup: taken by a moving square with free hands, carried beside it while it aims and
// fires once, and dropped when its bullet ends or the carrier stops racing.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioClip;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tovrik::Entities {

class SquareController;

class GunController : public engine::Component {
    ENGINE_COMPONENT(GunController)

public:
    engine::Ref<engine::Transform> muzzle;  // the gun's own transform when not set
    engine::Vec3 carryOffset{0.3f, 0, 0};
    float carryRotationZ = 0;
    float pickupDelay = 0.5f;
    engine::Ref<engine::SpriteRenderer> muzzleFlashSprite;
    float muzzleFlashDuration = 0.075f;
    const engine::AudioClip* shootSound = nullptr;

    SquareController* Owner() const;
    bool CanPick() const { return canPick; }
    engine::Vec3 MuzzleWorldPos() const;

    void PickupBy(SquareController& square);
    void Drop(engine::Vec2 position);
    void RotateGun(engine::Vec2 dir);
    void ShowMuzzleFlash();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Reenable();
    engine::Routine MuzzleFlashRoutine();

    engine::Ref<SquareController> owner;
    engine::Ref<engine::Collider2D> col;
    bool canPick = true;
};

}  // namespace Tovrik::Entities
