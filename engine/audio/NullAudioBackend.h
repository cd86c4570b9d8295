// The silent backend: counts every sound and keeps a record of the latest ones instead of
// playing them, for headless runs, for a failed sound device and for tests to assert on.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    float volume;
    Vec3 position;
    ObjectId owner;
    double time;    // real seconds at the start
    double length;  // of the clip
    bool stopped = false;

    bool IsPlaying(double now) const { return !stopped && now < time + length; }
};

class NullAudioBackend final : public AudioBackend {
public:
    // Enough for any test's look back; a long session keeps no more.
    static constexpr std::size_t kPlayedKept = 256;

    const char* name() const override { return "null"; }
    void Play(const PlayRequest& request) override;
    void Stop(ObjectId owner, double now) override;
    int PlayingCount(double now) const override;

    // The latest sounds, oldest first.
    const std::deque<PlayedSound>& played() const { return played_; }
    std::size_t playedCount() const { return playedCount_; }
    void Clear();

private:
    struct Voice {
        ObjectId owner;
        double end;
    };

    std::deque<PlayedSound> played_;
    std::size_t playedCount_ = 0;
    // The sounds still sounding, however many have been played since.
    std::vector<Voice> voices_;
};

}  // namespace engine
