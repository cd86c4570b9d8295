// A one-off visual effect: sparks fly out from the spot, shrink and fade, and the effect object
// removes itself when they are done.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Tovrik::Environment {

class EffectBurst : public engine::Component {
    ENGINE_COMPONENT(EffectBurst)

public:
    engine::SpriteRef sprite;
    engine::Color color = engine::Color::White();
    int count = 10;
    float speed = 3;       // units per second at the start of the flight
    float lifetime = 0.5f;  // scaled seconds
    float size = 1;        // scale of each spark at the start
    int sortingOrder = 40;

    void Start() override;
};

// Keeps its object gently pulsing in scale for as long as it lives (a boost's aura).
class ScalePulse : public engine::Component {
    ENGINE_COMPONENT(ScalePulse)

public:
    float amount = 0.15f;   // added to the scale at the top of a pulse
    float period = 0.5f;    // seconds, up and back

    void Start() override;
};

}  // namespace Tovrik::Environment
