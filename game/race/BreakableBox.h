// A box that shatters at the first touch of a square: a burst, a sound and loose pieces flung
// in random directions.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace Tovrik::Map {

class BreakableBox : public engine::Component {
    ENGINE_COMPONENT(BreakableBox)

public:
    const engine::Template* brokenPiecesPrefab = nullptr;  // parts carry 2D rigid bodies
    const engine::Template* breakEffectPrefab = nullptr;
    const engine::AudioClip* breakSound = nullptr;
    float brokenPiecesExplosionForce = 2;
    float brokenPiecesLifetime = 3;  // 0 or less keeps the pieces

    bool IsBroken() const { return _isBroken; }
    void Break();
    void ApplyForceToPieces(engine::GameObject& piecesParent);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Describe(nlohmann::json& out) const override;

private:
    // Two squares can hit the box in one step, and the object only goes at the frame's end.
    bool _isBroken = false;
};

}  // namespace Tovrik::Map
