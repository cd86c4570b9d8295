// What the speed pad and the clone booster share: a trigger that a square of the right tag uses
// once, a pickup effect and sound where it was used, and removal after that first use.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Collider2D;
class Template;
}  // namespace engine

namespace Tovrik::Entities {
class SquareController;
}

namespace Tovrik::Interactables {

class SingleUseBooster : public engine::Component {
public:
    std::string squareTag = "Square";
    const engine::Template* pickupEffectPrefab = nullptr;
    const engine::AudioClip* pickupSound = nullptr;
    float pickupSoundVolume = 0.8f;

    bool IsPickedUp() const { return _isPickedUp; }

protected:
    // In the creation step: makes the object's collider a trigger; without one logs an error,
    // disables the booster and returns false.
    bool RequireTriggerCollider(std::string_view className);
    // The square behind a collider that may use the booster now: tagged, alive, not used yet.
    Entities::SquareController* CandidateSquare(const engine::Collider2D& other) const;
    // The first successful use: effect, sound, removal.
    void UseUp(std::string_view className);

private:
    bool _isPickedUp = false;
};

}  // namespace Tovrik::Interactables
