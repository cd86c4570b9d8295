// A gun's bullet: flies straight by position steps, kills the first moving square it meets
// other than its shooter, ends at walls and obstacles or after its life time, and then has the
// shooter drop the gun.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Collider2D;
class Template;
}  // namespace engine

namespace Tovrik::Entities {

class GunController;
class SquareController;

class BulletController : public engine::Component {
    ENGINE_COMPONENT(BulletController)

public:
    static constexpr float LifeTime = 3;

    const engine::AudioClip* squareImpactSound = nullptr;
    const engine::AudioClip* wallObstacleImpactSound = nullptr;
    const engine::Template* hitFx = nullptr;
    const engine::Template* wallObstacleImpactVfxPrefab = nullptr;

    void Init(engine::Vec2 d, float s, GunController* g, SquareController* sh, std::string wTag,
              std::string oTag, std::string sqTag);
    void PlayImpactSfx();
    void PlayWallObstacleImpactSfx();
    void SpawnFx(const engine::Template* fxPrefab);

    engine::Vec2 Direction() const { return dir; }
    float Speed() const { return speed; }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Asks the shooter to drop the gun and removes the bullet; it hears no contact after this.
    void End();

    engine::Vec2 dir;
    float speed = 0;
    engine::Ref<GunController> gun;
    engine::Ref<SquareController> shooter;
    std::string wallTag, obstTag, squareTag;
    float lifeTimer = 0;
    bool _spent = false;
};

}  // namespace Tovrik::Entities
