#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> interleaved)
    : name_(std::move(name)) {
    if (channels != 1 && channels != 2) {
        Log::Error("Audio clip '{}' has {} channels; only mono and stereo play.", name_, channels);
        return;
    }
    channels_ = channels;
    interleaved.resize(interleaved.size() - interleaved.size() % channels);
    data_ = std::make_shared<const std::vector<std::int16_t>>(std::move(interleaved));
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    static const std::vector<std::int16_t> none;
    return data_ ? *data_ : none;
}

}  // namespace engine
