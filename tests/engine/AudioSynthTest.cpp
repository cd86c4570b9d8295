/*
 * Measures what the synthesizer renders instead of comparing it with stored sounds: pitch by
 * counting zero crossings, loudness as peak or RMS in decibels, and shape by reading single
 * samples. The tone tests render with a flat envelope, so nothing but the wave affects the result.
 * The envelope and tremolo tests start from a buffer of ones, so every sample afterwards equals
 * the gain applied to it. Sample indices in the checks are times multiplied by the 44100 Hz rate,
 * so 441 is 10 ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

using namespace engine;
using namespace engine::synth;

namespace {

constexpr float kRate = AudioClip::kSampleRate;

// Rising zero crossings a second between two fractions of the signal.
double Pitch(const Samples& s, double from = 0, double to = 1) {
    const auto a = static_cast<std::size_t>(from * s.size());
    const auto b = static_cast<std::size_t>(to * s.size());
    int crossings = 0;
    // A crossing needs a negative sample followed by one at or above zero, so a sample of exactly
    // zero counts once. The loop starts at a + 1 because it looks back one sample.
    for (std::size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * kRate / static_cast<double>(b - a);
}

// No attack, decay or release and a sustain of 1, so a tone keeps its full level from first to
// last sample.
constexpr Envelope kFlat{0, 0, 1, 0};

TEST(AudioSynth, PeriodicWavesSoundAtTheirFrequencyAndSweepToTheEndFrequency) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Samples s = Render({wave, 440, 0, 1, 1, kFlat});
        EXPECT_EQ(s.size(), 44100u);
        EXPECT_NEAR(Pitch(s), 440, 2);
        EXPECT_LE(PeakDb(s), 1.0f);  // band-limited steps overshoot only slightly
        const Samples sweep = Render({wave, 200, 800, 1, 1, kFlat});
        // The sweep is exponential, 200 * 4^t, and the window is judged at its middle: t = 0.025
        // gives about 207 Hz. The window lasts 0.05 s, where a single crossing is worth 20 Hz,
        // hence the wide tolerance.
        EXPECT_NEAR(Pitch(sweep, 0, 0.05), 200 * std::pow(4, 0.025), 25);
        EXPECT_NEAR(Pitch(sweep, 0.95, 1), 200 * std::pow(4, 0.975), 25);
    }
}

TEST(AudioSynth, NoiseRepeatsForASeedAndDiffersAcrossSeeds) {
    const Samples a = Render({Wave::Noise, 1, 0, 0.1f, 1, kFlat, 5});
    const Samples b = Render({Wave::Noise, 1, 0, 0.1f, 1, kFlat, 5});
    const Samples c = Render({Wave::Noise, 1, 0, 0.1f, 1, kFlat, 6});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double mean = 0;
    for (float v : a) mean += v;
    EXPECT_NEAR(mean / a.size(), 0, 0.02);
    // Uniform noise has an RMS of 1 / sqrt(3), about 0.577 or -4.8 dB.
    EXPECT_NEAR(RmsDb(a), 20 * std::log10(1 / std::sqrt(3.0)), 0.5);  // uniform in [-1, 1]
}

TEST(AudioSynth, EnvelopeRisesFromSilenceDecaysSixtyDecibelsAndEndsSilent) {
    Samples s(static_cast<std::size_t>(kRate), 1.0f);
    ApplyEnvelope(s, {0.01f, 0.5f, 0, 0.1f});
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    EXPECT_NEAR(s[441], 1, 1e-3);              // top of the attack
    EXPECT_NEAR(s[441 + 22050], 0.001, 1e-4);  // 60 dB down after the decay time
    EXPECT_LT(*std::max_element(s.begin(), s.begin() + 44), 0.03f);  // eases in, no step
    Samples held(static_cast<std::size_t>(kRate), 1.0f);
    ApplyEnvelope(held, {0.01f, 0.05f, 0.5f, 0.1f});
    EXPECT_NEAR(held[22050], 0.5, 1e-3);
    // The release lasts 0.1 s, or 4410 samples, so 2206 from the end half of the 0.5 sustain is
    // left.
    EXPECT_NEAR(held[held.size() - 2206], 0.25, 1e-2);  // half way down the release
}

TEST(AudioSynth, LowPassKeepsLowTonesAndCutsHighOnes) {
    Samples low = Render({Wave::Sine, 100, 0, 0.5f, 1, kFlat});
    Samples high = Render({Wave::Sine, 8000, 0, 0.5f, 1, kFlat});
    const float lowBefore = RmsDb(low), highBefore = RmsDb(high);
    LowPass(low, 500, 500);
    LowPass(high, 500, 500);
    EXPECT_NEAR(RmsDb(low), lowBefore, 0.5);
    EXPECT_LT(RmsDb(high), highBefore - 20);
}

TEST(AudioSynth, MixingAddsAtAnOffsetAndLevellingSetsThePeak) {
    Samples into(10, 0.25f);
    const Samples add(441, 0.5f);
    MixInto(into, add, 0.01f, 0.5f);  // 441 samples in
    // The buffer has to grow from 10 samples to 441 + 441 = 882 to hold the added sound.
    ASSERT_EQ(into.size(), 882u);
    EXPECT_FLOAT_EQ(into[5], 0.25f);
    EXPECT_FLOAT_EQ(into[441], 0.25f);
    EXPECT_FLOAT_EQ(into.back(), 0.25f);
    NormalizePeak(into, -9);
    EXPECT_NEAR(PeakDb(into), -9, 1e-4);
    Samples silence(100);
    // Silence has no peak to scale up, so it must stay silent; -120 is the floor that PeakDb
    // reports.
    NormalizePeak(silence, -9);
    EXPECT_EQ(PeakDb(silence), -120);
}

TEST(AudioSynth, TremoloDipsToSilenceAtFullDepth) {
    Samples s(static_cast<std::size_t>(kRate), 1.0f);
    Tremolo(s, 10, 1);
    EXPECT_FLOAT_EQ(s[0], 1);
    EXPECT_NEAR(s[2205], 0, 1e-6);  // half a period of 10 Hz
    EXPECT_NEAR(s[4410], 1, 1e-5);
}

TEST(AudioSynth, ClipsRoundToSixteenBitsAndClampOverloads) {
    const AudioClip clip = ToClip("test", {0, 0.5f, -1, 1.5f, -2});
    EXPECT_EQ(clip.name(), "test");
    EXPECT_EQ(clip.channels(), 1);
    // Full scale is 32767 both ways: 0.5 gives 16383.5, which rounds to 16384, and -2 clamps to
    // -32767, not -32768.
    EXPECT_EQ(clip.samples(), (std::vector<std::int16_t>{0, 16384, -32767, 32767, -32767}));
}

}  // namespace
