// Writes a clip as a 16-bit PCM WAV file, to listen to or measure a synthesised sound.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

bool WriteWav(const std::string& path, const AudioClip& clip);

}  // namespace engine
