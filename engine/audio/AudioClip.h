// A sound: a readable name and 16-bit PCM samples, mono or interleaved stereo, at one fixed rate.
// Copies share the samples, so clips are cheap to hand around and backends can keep them alive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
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
    // A clip still being made, on a worker: the name is known at once; the first use of
    // anything else waits for the made clip and takes its samples.
    AudioClip(std::string name, std::shared_future<AudioClip> made);

    const std::string& name() const { return name_; }
    int channels() const;
    const std::vector<std::int16_t>& samples() const;
    std::size_t frameCount() const { return samples().size() / channels(); }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }
    bool empty() const { return samples().empty(); }
    // The shared sample storage: what identifies the sound to a backend.
    const std::shared_ptr<const std::vector<std::int16_t>>& data() const;

private:
    struct Made;  // the made clip's future
    void TakeMade() const;

    std::string name_;
    // Filled from made_ at first use; clips are used on the main thread only.
    mutable int channels_ = 1;
    mutable std::shared_ptr<const std::vector<std::int16_t>> data_;
    mutable std::shared_ptr<const Made> made_;
};

}  // namespace engine
