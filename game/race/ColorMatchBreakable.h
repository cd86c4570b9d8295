// An obstacle that is a wall for every square but those of its own colour, which break it at
// the first touch.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/SquareColorType.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace Tovrik::Map {

class ColorMatchBreakable : public engine::Component {
    ENGINE_COMPONENT(ColorMatchBreakable)

public:
    Core::SquareColorType obstacleColor = Core::SquareColorType::None;  // None: never breaks
    const engine::Template* breakEffectPrefab = nullptr;
    const engine::AudioClip* breakSound = nullptr;

    void BreakObstacle();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace Tovrik::Map
