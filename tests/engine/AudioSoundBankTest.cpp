/*
 * Checks the game's sounds as numbers, without playing them: loudness, soft edges, pitch, and the
 * files they are written to. Two helpers measure the raw 16-bit samples, and the tests compare the
 * results with limits in decibels or hertz. The bank is built once and shared by the tests as
 * constant data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/audio/SoundBank.h"
#include "engine/audio/WavFile.h"

using namespace engine;

namespace {

const content::SoundBank& Bank() {
    // Built on the first call and kept until the program ends, so the sounds are rendered once
    // however many tests ask.
    static const content::SoundBank bank;
    return bank;
}

float Peak(const AudioClip& clip, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    const auto& s = clip.samples();
    // Both ends are held to the number of samples, so the default end means the whole clip, and a
    // range past the end is empty and gives 0.
    const auto at = [&](std::size_t i) {
        return s.begin() + static_cast<long>(std::min(i, s.size()));
    };
    float peak = 0;
    for (auto it = at(from); it < at(to); ++it) peak = std::max(peak, std::fabs(*it / 32768.0f));
    return peak;
}

// Rising zero crossings a second over the first tenth of the clip: the pitch of a plain tone.
double Pitch(const AudioClip& clip) {
    const auto& s = clip.samples();
    const std::size_t n = s.size() / 10;
    int crossings = 0;
    // Zero counts as the upper side, so a wave going -1, 0, 1 is counted once and not twice.
    for (std::size_t i = 1; i < n; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    // Divides the crossings by the window's length in seconds, n over the sample rate. Whole
    // crossings are counted, so the result moves in steps of sample rate over n; a longer clip
    // measures finer.
    return crossings * AudioClip::kSampleRate / static_cast<double>(n);
}

TEST(AudioSoundBank, EveryClipIsNamedShortAndQuietWithSoftEdges) {
    std::set<std::string> names;
    const std::size_t ms = AudioClip::kSampleRate / 1000;
    for (const AudioClip* clip : Bank().All()) {
        SCOPED_TRACE(clip->name());
        EXPECT_TRUE(names.insert(clip->name()).second) << "duplicate name";
        EXPECT_GT(clip->length(), 0.01);
        EXPECT_LT(clip->length(), 2.0);
        // At least 6 dB below full scale, so a few overlapping sounds do not clip.
        EXPECT_LE(20 * std::log10(Peak(*clip)), -6.0f);
        // -20 dB is a peak of 0.1 of full scale, and -6 dB about 0.5. A silent clip gives minus
        // infinity and fails here, though it passes the upper limit.
        EXPECT_GE(20 * std::log10(Peak(*clip)), -20.0f);
        // No click at either end: silence first and last, and a ramp rather than a step in.
        EXPECT_EQ(clip->samples().front(), 0);
        EXPECT_EQ(clip->samples().back(), 0);
        // Looks at the first quarter of a millisecond, which may reach less than half of the
        // clip's own peak.
        EXPECT_LT(Peak(*clip, 0, ms / 4), Peak(*clip) / 2);
    }
    // Has to be changed whenever a sound is added to the bank or taken out.
    EXPECT_EQ(names.size(), 21u);
}

TEST(AudioSoundBank, TheMelodyClimbsTheScaleNoteByNote) {
    double previous = 0;
    for (const AudioClip& note : Bank().melody) {
        const double pitch = Pitch(note);
        // A semitone is a factor of about 1.059, so even the smallest step of a scale passes,
        // while a repeated or lower note fails. The first note is compared with 0.
        EXPECT_GT(pitch, previous * 1.05) << note.name();
        previous = pitch;
    }
    EXPECT_NEAR(Pitch(Bank().melody.front()), 523.25, 15);
}

TEST(AudioSoundBank, ClipsRenderToWavFilesForListeningAndMeasuring) {
    const auto dir = std::filesystem::temp_directory_path() / "tovrik-sounds";
    std::filesystem::create_directories(dir);
    for (const AudioClip* clip : Bank().All()) {
        const auto path = dir / (clip->name() + ".wav");
        ASSERT_TRUE(WriteWav(path.string(), *clip));
        std::ifstream in(path, std::ios::binary);
        char header[44];
        in.read(header, sizeof header);
        EXPECT_EQ(std::string(header, 4), "RIFF");
        EXPECT_EQ(std::string(header + 8, 8), "WAVEfmt ");
        // A header of 44 bytes, then two bytes for each sample: 1000 samples make 2044 bytes.
        EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip->samples().size());
    }
}

}  // namespace
