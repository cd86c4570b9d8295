// The engine's sound output: one backend chosen at start-up, reached by audio sources through
// the running engine. Audio runs on real time, so the time scale never slows or stops it.
#pragma once

#include <future>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/scene/EngineModule.h"

namespace engine {

class AudioSystem : public EngineModule {
public:
    // SDL_mixer, or the null backend when headless or when the device cannot be opened. The
    // device opens on a worker, so the first frames need not wait for it: its backend takes
    // over at the first frame after it opened, or when a sound needs it first.
    static std::unique_ptr<AudioSystem> Create(bool headless);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    explicit AudioSystem(std::future<AudioOpening> opening);

    // The current runtime's, or nullptr: a runtime without one stays silent.
    static AudioSystem* Find();

    // volume is clamped to [0, 1].
    void Play(const AudioClip& clip, float volume, Vec3 position, ObjectId owner = {});
    void Stop(ObjectId owner);
    int PlayingCount() const;
    AudioBackend& backend() const;

    void BeginFrame() override;
    // Clips played at a point go with the scene they were played in.
    void SceneUnloaded() override;

private:
    // Takes the opened device (or the null backend) and logs how the opening went.
    void Adopt() const;

    mutable std::future<AudioOpening> opening_;
    mutable std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
