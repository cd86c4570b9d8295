/*
 * Builds sounds as float signals in stages. Render runs an oscillator over a pitch sweep and
 * applies the envelope; the other functions filter, mix or level a signal in place, or measure it.
 * Values may pass full scale between stages, since only ToClip clamps them. Sweeps are
 * exponential, so their start and end frequencies must be above 0.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::synth {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
// Stands for silence, whose true level in decibels is minus infinity.
constexpr float kSilenceDb = -120;

// Softens the square wave's jumps into band-limited steps so high notes do not alias.
float PolyBlep(float phase, float step) {
    // The correction reaches one sample to each side of the jump. It is -1 at phase 0 and fades to
    // 0 at phase = step, so a square wave starts its cycle at 1 - 1 = 0, halfway up the jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillate(Wave wave, float phase, float step, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * phase);
        case Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += PolyBlep(phase, step);
            // The downward jump sits at phase 0.5, so the phase is shifted by half a cycle and the
            // correction is subtracted.
            v -= PolyBlep(std::fmod(phase + 0.5f, 1.0f), step);
            return v;
        }
        case Wave::Triangle:
            return 1 - 4 * std::fabs(phase - 0.5f);
        case Wave::Noise:
            // This xorshift would stay at 0 forever from a state of 0, which is why Render
            // replaces a zero seed with 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1;
    }
    return 0;
}

}  // namespace

Samples Render(const Tone& tone) {
    Samples out(static_cast<std::size_t>(SampleCount(tone.seconds)));
    const float end = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    // Equal times cover equal musical intervals: from 440 to 880 Hz the middle of the tone is at
    // about 622 Hz, not 660.
    const float ratio = std::log(end / tone.frequency);
    std::uint32_t noise = tone.seed ? tone.seed : 1;
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(out.size());
        const float step = tone.frequency * std::exp(ratio * along) / kRate;
        out[i] = tone.level * Oscillate(tone.wave, phase, step, noise);
        // Adding up the phase keeps the wave continuous while the pitch moves, and the wrap keeps
        // it below 1 as Oscillate expects.
        phase = std::fmod(phase + step, 1.0f);
    }
    ApplyEnvelope(out, tone.envelope);
    return out;
}

void ApplyEnvelope(Samples& s, const Envelope& e) {
    const float n = static_cast<float>(s.size());
    const float attack = e.attack * kRate, release = e.release * kRate;
    // ln 1000 spread over the decay time brings the exponential to 1/1000, which is -60 dB. A
    // decay of 0 gives no fall, so the gain stays at 1 whatever the sustain.
    const float fall = e.decay > 0 ? std::log(1000.0f) / (e.decay * kRate) : 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i);
        float gain = e.sustain + (1 - e.sustain) * std::exp(-fall * std::max(0.0f, t - attack));
        // The test also keeps an attack of 0 from dividing by zero, as does the one for release
        // below.
        if (t < attack) gain *= 0.5f - 0.5f * std::cos(kPi * t / attack);
        // Reaches 0 on the last sample, which makes the end exactly silent.
        const float left = n - 1 - t;
        if (left < release) gain *= left / release;
        s[i] *= gain;
    }
}

void Tremolo(Samples& s, float hz, float depth) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float wobble = 0.5f - 0.5f * std::cos(2 * kPi * hz * static_cast<float>(i) / kRate);
        s[i] *= 1 - depth * wobble;
    }
}

void LowPass(Samples& s, float startHz, float endHz) {
    float y = 0;
    const float ratio = std::log(endHz / startHz);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(s.size());
        const float cutoff = startHz * std::exp(ratio * along);
        // The share of the gap to the input that is closed per sample: about 0.13 at a cutoff of
        // 1000 Hz.
        const float a = 1 - std::exp(-2 * kPi * cutoff / kRate);
        y += a * (s[i] - y);
        s[i] = y;
    }
}

void MixInto(Samples& into, const Samples& sound, float at, float gain) {
    // The start must not be negative, since the offset is unsigned. At 0.5 seconds it is 22050
    // samples.
    const auto offset = static_cast<std::size_t>(SampleCount(at));
    if (into.size() < offset + sound.size()) into.resize(offset + sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) into[offset + i] += gain * sound[i];
}

void NormalizePeak(Samples& s, float peakDb) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // A silent signal has no peak to scale by and is left as it is.
    if (peak <= 0) return;
    // For -9 dB the target is about 0.355, so a peak of 0.5 gets a gain of about 0.71.
    const float gain = std::pow(10.0f, peakDb / 20) / peak;
    for (float& v : s) v *= gain;
}

float PeakDb(const Samples& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak > 0 ? 20 * std::log10(peak) : kSilenceDb;
}

float RmsDb(const Samples& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    const double rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    return rms > 0 ? static_cast<float>(20 * std::log10(rms)) : kSilenceDb;
}

AudioClip ToClip(std::string name, const Samples& s) {
    std::vector<std::int16_t> pcm(s.size());
    std::transform(s.begin(), s.end(), pcm.begin(), [](float v) {
        // Clamped before scaling, because 1.5 would become about 49150 and not fit in 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    });
    return AudioClip(std::move(name), 1, std::move(pcm));
}

}  // namespace engine::synth
