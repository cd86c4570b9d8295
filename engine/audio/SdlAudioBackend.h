// The SDL_mixer backend. Its class lives in the .cpp so no SDL type reaches a header.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The device opened (backend set) or not, and the line that says which.
struct AudioOpening {
    std::unique_ptr<AudioBackend> backend;
    std::string report;
};

// Opens the audio device on a worker (SDL_AUDIODRIVER picks the driver, "dummy" in CI): probing
// the devices can take a tenth of a second. The worker logs nothing; the caller logs the report,
// an Info line when the device opened and a Warning when not.
std::future<AudioOpening> OpenSdlAudioBackend();

}  // namespace engine
