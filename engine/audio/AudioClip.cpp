/*
 * Holds PCM samples that are given at once or fetched from a future at first use; the accessors go
 * through TakeMade, so callers see no difference.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> interleaved)
    : name_(std::move(name)) {
    // A refused clip keeps its name, one channel and no samples, so it counts as empty.
    if (channels != 1 && channels != 2) {
        Log::Error("Audio clip '{}' has {} channels; only mono and stereo play.", name_, channels);
        return;
    }
    channels_ = channels;
    // Seven stereo samples become six, which is three whole frames.
    interleaved.resize(interleaved.size() - interleaved.size() % channels);
    data_ = std::make_shared<const std::vector<std::int16_t>>(std::move(interleaved));
}

struct AudioClip::Made {
    std::shared_future<AudioClip> clip;
};

AudioClip::AudioClip(std::string name, std::shared_future<AudioClip> made)
    : name_(std::move(name)), made_(std::make_shared<const Made>(Made{std::move(made)})) {}

void AudioClip::TakeMade() const {
    if (!made_) return;
    // get() blocks until the worker is done. The reference points into the future's state, so
    // made_ is released last.
    const AudioClip& made = made_->clip.get();
    channels_ = made.channels();
    data_ = made.data();
    made_.reset();
}

int AudioClip::channels() const {
    TakeMade();
    return channels_;
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    static const std::vector<std::int16_t> none;
    TakeMade();
    return data_ ? *data_ : none;
}

const std::shared_ptr<const std::vector<std::int16_t>>& AudioClip::data() const {
    TakeMade();
    return data_;
}

}  // namespace engine
