/*
 * Forwards play and stop calls to the current AudioSystem, tagging each voice with the component's
 * id so that Stop ends just this source's sounds. With no audio system the calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AudioSource::Play() {
    PlayOneShot(clip);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play '{}' on a disabled audio source of '{}'.", sound.name(),
                     gameObject().name());
        return;
    }
    if (AudioSystem* audio = AudioSystem::Find())
        audio->Play(sound, volume * volumeScale, transform().position(), Id());
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::Find()) audio->Stop(Id());
}

void AudioSource::PlayClipAtPoint(const AudioClip& sound, Vec3 position, float volume) {
    // No owner is passed, so a source's Stop does not reach this voice.
    if (AudioSystem* audio = AudioSystem::Find()) audio->Play(sound, volume, position);
}

void AudioSource::OnEnable() {
    // The test for an empty clip comes first, so a source without a sound enables without a
    // warning.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Describe(nlohmann::json& out) const {
    out["clip"] = clip.name();
    out["volume"] = volume;
    out["playOnAwake"] = playOnAwake;
}

}  // namespace engine
