// The SDL_mixer backend. Its class lives in the .cpp so no SDL type reaches a header.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Opens the audio device (SDL_AUDIODRIVER picks the driver, "dummy" in CI), or logs a warning
// and returns nullptr when it cannot.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace engine
