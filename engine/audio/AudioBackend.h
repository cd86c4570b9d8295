// Where sounds go: the SDL_mixer device, or the null backend of headless runs and tests.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct PlayRequest {
    const AudioClip* clip;
    float volume;    // 0 to 1
    Vec3 position;   // world position of the player
    ObjectId owner;  // the audio source, or none for a clip played at a point
    double time;     // real seconds since start-up: audio ignores the time scale
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts a voice; voices overlap and never cut each other while there are voices free.
    virtual void Play(const PlayRequest& request) = 0;
    // Ends the owner's voices that are still sounding (none: the clips played at a point).
    virtual void Stop(ObjectId owner, double now) = 0;
    virtual int PlayingCount(double now) const = 0;
};

}  // namespace engine
