// Small rules that several race map objects share: which contacts count as a racing square, how
// a map object makes its collider a trigger, and how it plays its sounds.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class Component;
class GameObject;
}  // namespace engine

namespace Tovrik::Entities {
class SquareController;
}

namespace Tovrik::Map {

// The square on an object tagged squareTag, when it is racing (in Move); otherwise nullptr.
Entities::SquareController* MovingSquare(const engine::GameObject& object,
                                         std::string_view squareTag);

// Turns the owner's 2D collider into a trigger. Without one, logs missingColliderError and
// disables the owner, since a map object that cannot be touched does nothing.
bool MakeColliderTrigger(engine::Component& owner, std::string_view missingColliderError);

// A one-shot at a world position, under the player's sound switch. Without the audio manager
// the sound is skipped with "[owner] AudioManager.Instance is null. Cannot check SFX settings to
// play <soundName> sound.".
void PlaySfxAt(const engine::AudioClip* clip, engine::Vec3 position, float volume,
               const engine::Component& owner, std::string_view soundName);

// The break sound of an obstacle through the sound-effect player, or "[owner] AudioManager.
// Instance is null. Cannot play break sound." when there is none. Skipped when clip is unset.
void PlayBreakSound(const engine::AudioClip* clip, std::string_view ownerClass);

}  // namespace Tovrik::Map
