/*
 * Simulates playback by time alone: a voice sounds until its start plus the clip's length. voices_
 * answers what is playing, while played_ keeps a bounded history.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

void NullAudioBackend::Play(const PlayRequest& r) {
    // Ended voices are dropped here, so the list does not grow with the session.
    std::erase_if(voices_, [&r](const Voice& v) { return v.end <= r.time; });
    voices_.push_back({r.owner, r.time + r.clip->length()});
    // After 300 sounds the history holds the latest 256 while playedCount_ says 300.
    if (played_.size() == kPlayedKept) played_.pop_front();
    played_.push_back({r.clip->name(), r.volume, r.position, r.owner, r.time, r.clip->length()});
    ++playedCount_;
}

void NullAudioBackend::Stop(ObjectId owner, double now) {
    std::erase_if(voices_,
                  [owner, now](const Voice& v) { return v.owner == owner && now < v.end; });
    for (PlayedSound& sound : played_)
        if (sound.owner == owner && sound.IsPlaying(now)) sound.stopped = true;
}

int NullAudioBackend::PlayingCount(double now) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [now](const Voice& v) { return now < v.end; }));
}

void NullAudioBackend::Clear() {
    played_.clear();
    playedCount_ = 0;
    voices_.clear();
}

}  // namespace engine
