#include "engine/audio/WavFile.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// WAV is little-endian whatever the machine is.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    const std::uint32_t rate = AudioClip::kSampleRate;
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);  // bytes a second
    Put(out, channels * 2, 2);         // bytes a frame
    Put(out, 16, 2);                   // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t s : clip.samples()) Put(out, static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace engine
