// A sound: a readable name and 16-bit PCM samples, mono or interleaved stereo, at one fixed rate.
// Copies share the samples, so clips are cheap to hand around and backends can keep them alive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // channels is 1 or 2; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> interleaved);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const;
    std::size_t frameCount() const { return samples().size() / channels_; }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }
    bool empty() const { return samples().empty(); }
    // The shared sample storage: what identifies the sound to a backend.
    const std::shared_ptr<const std::vector<std::int16_t>>& data() const { return data_; }

private:
    std::string name_;
    int channels_ = 1;
    std::shared_ptr<const std::vector<std::int16_t>> data_;
};

}  // namespace engine
