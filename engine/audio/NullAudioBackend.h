// The silent backend: keeps a record of every sound instead of playing it, for headless runs
// and for tests to assert on.
#pragma once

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
    const char* name() const override { return "null"; }
    void Play(const PlayRequest& request) override;
    void Stop(ObjectId owner, double now) override;
    int PlayingCount(double now) const override;

    const std::vector<PlayedSound>& played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<PlayedSound> played_;
};

}  // namespace engine
