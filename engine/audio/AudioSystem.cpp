/*
 * Routes sounds to one backend that may still be opening on a worker. While opening_ is valid
 * there is no backend yet; Adopt ends that state, either from BeginFrame once the device is ready
 * or from backend() when a sound cannot wait.
 */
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
    if (headless) return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
    return std::make_unique<AudioSystem>(OpenSdlAudioBackend());
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::AudioSystem(std::future<AudioOpening> opening) : opening_(std::move(opening)) {}

void AudioSystem::Adopt() const {
    // get() waits if needed and leaves opening_ invalid, so the adoption happens once.
    AudioOpening opened = opening_.get();
    if (opened.backend) {
        Log::Info(opened.report);
        backend_ = std::move(opened.backend);
    } else {
        Log::Warning(opened.report);
        backend_ = std::make_unique<NullAudioBackend>();
    }
}

AudioBackend& AudioSystem::backend() const {
    if (opening_.valid()) Adopt();
    return *backend_;
}

void AudioSystem::BeginFrame() {
    // A wait of zero seconds only polls, so the frame is not held up by a slow device.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Adopt();
}

AudioSystem* AudioSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().GetModule<AudioSystem>() : nullptr;
}

void AudioSystem::Play(const AudioClip& clip, float volume, Vec3 position, ObjectId owner) {
    // Checked before backend() is called, so an empty clip does not force a wait for the device.
    if (clip.empty()) {
        Log::Warning("An empty audio clip '{}' was asked to play.", clip.name());
        return;
    }
    backend().Play({&clip, std::clamp(volume, 0.0f, 1.0f), position, owner, Now()});
}

void AudioSystem::Stop(ObjectId owner) {
    if (opening_.valid()) return;  // a device not yet taken has played nothing
    backend_->Stop(owner, Now());
}

int AudioSystem::PlayingCount() const {
    return opening_.valid() ? 0 : backend_->PlayingCount(Now());
}

void AudioSystem::SceneUnloaded() {
    // The default id is the owner that Play gives to clips without a source.
    Stop({});
}

}  // namespace engine
