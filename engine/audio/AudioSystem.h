// The engine's sound output: one backend chosen at start-up, reached by audio sources through
// the running engine. Audio runs on real time, so the time scale never slows or stops it.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/EngineModule.h"

namespace engine {

class AudioSystem : public EngineModule {
public:
    // SDL_mixer, or the null backend when headless or when the device cannot be opened.
    static std::unique_ptr<AudioSystem> Create(bool headless);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // The current runtime's, or nullptr: a runtime without one stays silent.
    static AudioSystem* Find();

    // volume is clamped to [0, 1].
    void Play(const AudioClip& clip, float volume, Vec3 position, ObjectId owner = {});
    void Stop(ObjectId owner);
    int PlayingCount() const;
    AudioBackend& backend() const { return *backend_; }

    // Clips played at a point go with the scene they were played in.
    void SceneUnloaded() override;

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
