/*
 * Holds checks and sound calls used by map objects, such as GoalTrigger, which filters its
 * contacts through MovingSquare. The functions keep no state of their own and look up AudioManager
 * on every call that has a clip to play.
 */
#include "game/race/MapObjectSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/AudioManager.h"
#include "game/race/SquareController.h"

using engine::Log;
using Tovrik::Entities::SquareController;

namespace Tovrik::Map {

SquareController* MovingSquare(const engine::GameObject& object, std::string_view squareTag) {
    if (!object.CompareTag(squareTag)) return nullptr;
    auto* square = object.GetComponent<SquareController>();
    // Squares that are idle, finished or dead give nullptr just like untagged objects, so callers
    // need one null check.
    return square && square->CurrentState() == SquareController::State::Move ? square : nullptr;
}

// The result tells the caller whether to go on with its own setup; on false the owner is already
// disabled.
bool MakeColliderTrigger(engine::Component& owner, std::string_view missingColliderError) {
    auto* collider = owner.GetComponent<engine::Collider2D>();
    if (!collider) {
        Log::Error(missingColliderError);
        owner.SetEnabled(false);
        return false;
    }
    collider->SetTrigger(true);
    return true;
}

void PlaySfxAt(const engine::AudioClip* clip, engine::Vec3 position, float volume,
               const engine::Component& owner, std::string_view soundName) {
    // An unset clip counts as a wish for silence and ends here, before a missing audio manager
    // could cause a warning.
    if (!clip) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        Log::Warning(
            "[{}] AudioManager.Instance is null. Cannot check SFX settings to play {} sound.",
            owner.gameObject().name(), soundName);
        return;
    }
    if (audio->IsSfxOn()) engine::AudioSource::PlayClipAtPoint(*clip, position, volume);
}

void PlayBreakSound(const engine::AudioClip* clip, std::string_view ownerClass) {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySfx(clip);
    else
        Log::Warning("[{}] AudioManager.Instance is null. Cannot play break sound.", ownerClass);
}

}  // namespace Tovrik::Map
