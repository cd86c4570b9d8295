// An electric field that kills every racing square entering it; it is never used up.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace Tovrik::Entities {

class ElectricBarrier : public engine::Component {
    ENGINE_COMPONENT(ElectricBarrier)

public:
    const engine::Template* squareDeathEffectPrefab = nullptr;
    const engine::AudioClip* touchSound = nullptr;
    float touchSoundVolume = 0.8f;
    std::string squareTag = "Square";

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tovrik::Entities
