#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

void NullAudioBackend::Play(const PlayRequest& r) {
    played_.push_back({r.clip->name(), r.volume, r.position, r.owner, r.time, r.clip->length()});
}

void NullAudioBackend::Stop(ObjectId owner, double now) {
    for (PlayedSound& sound : played_)
        if (sound.owner == owner && sound.IsPlaying(now)) sound.stopped = true;
}

int NullAudioBackend::PlayingCount(double now) const {
    return static_cast<int>(std::count_if(
        played_.begin(), played_.end(), [now](const PlayedSound& s) { return s.IsPlaying(now); }));
}

}  // namespace engine
