// Plays sounds from a game object. One-shots overlap and never cut each other; they end when the
// source is disabled or destroyed. Sources added at run time do not play by themselves.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioClip clip;
    float volume = 1;
    // Play the clip each time the source is enabled (from a template, say).
    bool playOnAwake = false;

    // The assigned clip, as one more voice of this source.
    void Play();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    // Ends every voice of this source.
    void Stop();

    // Fire and forget from a world position, with no distance attenuation in 2D: the sound
    // plays to its end or until the scene is unloaded.
    static void PlayClipAtPoint(const AudioClip& sound, Vec3 position, float volume = 1);

    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
