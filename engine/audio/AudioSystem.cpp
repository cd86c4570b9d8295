#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

double Now() {
    return Runtime::Exists() ? Time::realtimeSinceStartup() : 0.0;
}

}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless) {
    std::unique_ptr<AudioBackend> backend = headless ? nullptr : OpenSdlAudioBackend();
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    return std::make_unique<AudioSystem>(std::move(backend));
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem* AudioSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().GetModule<AudioSystem>() : nullptr;
}

void AudioSystem::Play(const AudioClip& clip, float volume, Vec3 position, ObjectId owner) {
    if (clip.empty()) {
        Log::Warning("An empty audio clip '{}' was asked to play.", clip.name());
        return;
    }
    backend_->Play({&clip, std::clamp(volume, 0.0f, 1.0f), position, owner, Now()});
}

void AudioSystem::Stop(ObjectId owner) {
    backend_->Stop(owner, Now());
}

int AudioSystem::PlayingCount() const {
    return backend_->PlayingCount(Now());
}

void AudioSystem::SceneUnloaded() {
    Stop({});
}

}  // namespace engine
