// Small building blocks for sounds made at start-up: oscillators with pitch sweeps, envelopes,
// filtering, mixing and levelling. Signals are mono floats in [-1, 1] at AudioClip::kSampleRate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Noise };

// Attack rises smoothly from silence, decay falls towards the sustain level (by 60 dB over its
// time), and release fades the last stretch to exact silence, so nothing starts or ends in a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.02f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hz at the start
    float endFrequency = 0;  // Hz at the end, swept evenly in pitch; 0 keeps the start
    float seconds = 0.2f;
    float level = 1;
    Envelope envelope;
    std::uint32_t seed = 1;  // for noise
};

inline int SampleCount(float seconds) {
    return static_cast<int>(seconds * AudioClip::kSampleRate + 0.5f);
}

Samples Render(const Tone& tone);
void ApplyEnvelope(Samples& s, const Envelope& envelope);
// Multiplies by 1 - depth * (0.5 - 0.5 cos(2 pi hz t)): a flutter for buzzes and shimmers.
void Tremolo(Samples& s, float hz, float depth);
// One-pole low-pass whose cutoff glides from startHz to endHz over the signal: softens
// square waves and shapes noise.
void LowPass(Samples& s, float startHz, float endHz);
// Adds sound into `into` from `at` seconds on, lengthening it as needed.
void MixInto(Samples& into, const Samples& sound, float at = 0, float gain = 1);
// Scales the signal so its loudest sample sits at peakDb below full scale (e.g. -9).
void NormalizePeak(Samples& s, float peakDb);
float PeakDb(const Samples& s);
float RmsDb(const Samples& s);
AudioClip ToClip(std::string name, const Samples& s);

}  // namespace engine::synth
