// One end of a pair of portals: a racing square that enters comes out of the partner portal with
// its velocity unchanged, and both portals then rest, so the square is not sent straight back.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace Tovrik::Environment {

class TeleporterController : public engine::Component {
    ENGINE_COMPONENT(TeleporterController)

public:
    // Where squares are sent; whatever that portal's own link says does not matter here.
    engine::Ref<TeleporterController> otherPortal;
    const engine::Template* teleportEffectPrefab = nullptr;
    const engine::AudioClip* teleportSound = nullptr;
    float teleportSoundVolume = 0.7f;
    float teleportCooldown = 1;
    std::string squareTag = "Square";
    engine::Vec2 exitOffset;  // in the portal's own axes
    float ejectSpeed = 5;     // given to a square that arrives nearly stopped
    float nudgeDist = 0.15f;  // beyond the exit point along the exit portal's up axis

    bool IsOnCooldown() const { return _isOnCooldown; }
    engine::Vec3 GetExitPoint() const;
    // Sends one square to the partner portal, all within the current step.
    void TeleportSequence(engine::GameObject& squareGO);
    engine::Routine CooldownRoutine(float duration);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    bool _isOnCooldown = false;
};

}  // namespace Tovrik::Environment
