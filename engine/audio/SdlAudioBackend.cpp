/*
 * Plays clips on SDL_mixer channels. Open starts SDL audio and the mixer on a worker and reads the
 * device's real format; the backend then converts each clip to that format on its first play and
 * caches the result by the address of its samples. Each channel remembers the owner of its last
 * voice, which is how Stop finds a source's sounds.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Bursts of coins and impacts overlap by the dozen; past this the oldest voice gives way.
constexpr int kVoices = 64;
// At 44100 Hz this is about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {}
    ~SdlAudioBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    void Play(const PlayRequest& request) override;
    void Stop(ObjectId owner, double now) override;
    int PlayingCount(double) const override { return Mix_Playing(-1); }

private:
    // A clip converted to the device format. Holding the clip's samples keeps their address,
    // the cache key, from being reused by another clip.
    struct Chunk {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        // Owned here: Mix_QuickLoad_RAW neither copies the bytes nor frees them with the chunk.
        Uint8* buffer;
        Mix_Chunk* chunk;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);

    int frequency_;
    Uint16 format_;
    int channels_;
    // Entries stay until the destructor, so a chunk remains valid while a channel plays it.
    std::unordered_map<const void*, Chunk> chunks_;
    // An entry is not cleared when its voice ends, so it counts only while the channel is playing.
    std::array<ObjectId, kVoices> owners_{};
};

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted first, because they read from the buffers freed below. The chunks go
    // before the mixer closes, and the SDL subsystem goes last.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) {
        Mix_FreeChunk(c.chunk);
        SDL_free(c.buffer);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.data().get()); it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                          AudioClip::kSampleRate, format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        Log::Warning("Audio clip '{}' cannot be converted for the device: {}", clip.name(),
                     SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(clip.samples().size() * sizeof(std::int16_t));
    // The conversion works in place, so the buffer needs room for its largest stage. Going from
    // mono to stereo in the same format and rate, 1000 bytes become 2000.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
    std::memcpy(cvt.buf, clip.samples().data(), static_cast<std::size_t>(cvt.len));
    // SDL_ConvertAudio sets len_cvt. When the formats already match it is not called, and the
    // length is copied by hand.
    if (cvt.needed)
        SDL_ConvertAudio(&cvt);
    else
        cvt.len_cvt = cvt.len;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunks_.emplace(clip.data().get(), Chunk{clip.data(), cvt.buf, chunk});
    return chunk;
}

void SdlAudioBackend::Play(const PlayRequest& r) {
    Mix_Chunk* chunk = ChunkFor(*r.clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    // With all channels busy the one playing longest is reused, and starting the new chunk there
    // cuts the old voice.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    // The volume is set before the voice starts, so no sample plays at the previous one.
    Mix_Volume(channel, static_cast<int>(std::lround(r.volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        Log::Warning("Audio clip '{}' did not play: {}", r.clip->name(), Mix_GetError());
        return;
    }
    // Recorded only after a successful start, and replaces the owner of the voice that was there
    // before.
    owners_[static_cast<std::size_t>(channel)] = r.owner;
}

void SdlAudioBackend::Stop(ObjectId owner, double) {
    for (int channel = 0; channel < kVoices; ++channel)
        if (owners_[static_cast<std::size_t>(channel)] == owner && Mix_Playing(channel))
            Mix_HaltChannel(channel);
}

AudioOpening Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {nullptr, fmt::format("Audio: SDL audio did not start ({}); sounds are off.",
                                     SDL_GetError())};
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // The message is built before the subsystem shuts down, while the mixer's error text is
        // still current. The quit balances the successful init above.
        AudioOpening failed{
            nullptr,
            fmt::format("Audio: the device did not open ({}); sounds are off.", Mix_GetError())};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    Mix_AllocateChannels(kVoices);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested, so clips are converted
    // to what it reports.
    Mix_QuerySpec(&frequency, &format, &channels);
    return {std::make_unique<SdlAudioBackend>(frequency, format, channels),
            fmt::format("Audio: SDL_mixer on '{}' at {} Hz, {} channels, {} voices.",
                        SDL_GetCurrentAudioDriver(), frequency, channels, kVoices)};
}

}  // namespace

std::future<AudioOpening> OpenSdlAudioBackend() {
    // The future of std::async waits in its destructor, so dropping it early still lets the
    // opening finish.
    return std::async(std::launch::async, [] {
        AudioOpening opened = Open();
        SDL_TLSCleanup();  // SDL keeps an error text for every thread that failed a call
        return opened;
    });
}

}  // namespace engine
