/*
 * Builds short sound effects from synthesised waves and noise, shaping them with envelopes and
 * filters and setting their peak level at the end. The constructor fills the bank with named clips
 * at once, giving each a future, and queues a job holding the matching promise. A worker thread
 * then runs the jobs in queue order and fulfils the promises, so a clip exists before its samples
 * do. The destructor waits for that worker.
 */
#include "content/audio/SoundBank.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/Synth.h"

namespace content {
namespace {

using engine::AudioClip;
using namespace engine::synth;

// C major pentatonic from C5: every pair of notes sounds well together, so hits in any order
// stay musical.
constexpr float kMelodyHz[] = {523.25f,  587.33f,  659.26f,  783.99f, 880.00f,
                               1046.50f, 1174.66f, 1318.51f, 1567.98f};
// Paired by index with kMelodyHz and with the bank's melody array, so all three must keep the same
// length and order.
constexpr const char* kMelodyNames[] = {"c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6", "g6"};

// Last step of the recipes below. The peak is set after the fade and all mixing, so gains inside a
// recipe only balance its parts against each other, while peakDb decides how loud the result is.
Samples Finish(Samples s, float peakDb) {
    ApplyEnvelope(s, {0, 0, 1, 0.005f});  // filters ring on past the tones' own release
    NormalizePeak(s, peakDb);
    return s;
}

// A soft pluck: the fundamental with two quiet overtones that die away faster.
Samples Pluck(float hz, float seconds, float decay, Wave wave = Wave::Sine) {
    // Starts empty and relies on MixInto to grow it to fit what is added.
    Samples out;
    const float overtones[] = {1, 0.3f, 0.1f};
    // Overtones sit at whole multiples of hz and their decay is divided by the same number: 523.25
    // Hz with a decay of 0.45 adds 1046.5 Hz at 0.225 and 1569.75 Hz at 0.15.
    for (int h = 0; h < 3; ++h) {
        const Envelope fading{0.003f, decay / (h + 1), 0, 0.05f};
        MixInto(out, Render({wave, hz * (h + 1), 0, seconds, overtones[h], fading}));
    }
    // Left without a set peak, because Win and Lose mix several plucks and finish the sum once.
    return out;
}

// A falling tone gives the body and a much shorter filtered noise burst gives the attack.
Samples Click() {
    Samples s = Render({Wave::Sine, 1500, 900, 0.03f, 1, {0.001f, 0.02f, 0, 0.005f}});
    Samples snap = Render({Wave::Noise, 1, 0, 0.012f, 0.3f, {0.0005f, 0.006f, 0, 0.003f}, 7});
    LowPass(snap, 4000, 2000);
    MixInto(s, snap);
    return Finish(s, -14);
}

Samples Tick() {
    return Finish(Render({Wave::Triangle, 2600, 2200, 0.018f, 1, {0.001f, 0.01f, 0, 0.004f}}), -18);
}

Samples Whoosh() {
    Samples s = Render({Wave::Noise, 1, 0, 0.4f, 1, {0.15f, 0.5f, 0, 0.15f}, 11});
    // A rising and a falling filter: the lower cutoff wins, so the sound opens and closes.
    LowPass(s, 300, 1800);
    LowPass(s, 2500, 600);
    return Finish(s, -12);
}

// Six noise cracks over a falling thump. The last starts at 0.15 and runs 0.035, so the sound ends
// at 0.185, well after the 0.1 thump. The two tables and the loop bound must agree.
Samples Crunch() {
    Samples s = Render({Wave::Sine, 140, 60, 0.1f, 0.8f, {0.002f, 0.08f, 0, 0.02f}});
    const float at[] = {0, 0.025f, 0.05f, 0.08f, 0.11f, 0.15f};
    const float gain[] = {1, 0.8f, 0.9f, 0.6f, 0.5f, 0.35f};
    for (int i = 0; i < 6; ++i) {
        Samples crack = Render({Wave::Noise,
                                1,
                                0,
                                0.035f,
                                gain[i],
                                {0.001f, 0.025f, 0, 0.01f},
                                static_cast<std::uint32_t>(101 + i)});
        LowPass(crack, 2500, 1200);
        MixInto(s, crack, at[i]);
    }
    return Finish(s, -10);
}

// Two square waves in a 3:2 ratio, a fifth apart. The decay of 2 far outlasts the 0.45 tone, so
// the level hardly drops before the release.
Samples Buzz() {
    const Envelope held{0.01f, 2, 0.7f, 0.08f};
    Samples s = Render({Wave::Square, 110, 0, 0.45f, 1, held});
    MixInto(s, Render({Wave::Square, 165, 0, 0.45f, 0.5f, held}));
    Tremolo(s, 30, 0.7f);
    LowPass(s, 1500, 900);
    return Finish(s, -16);
}

Samples Coin() {
    Samples s = Render({Wave::Square, 987.77f, 0, 0.07f, 1, {0.004f, 0.3f, 0.5f, 0.015f}});
    // Enters at 0.065, just before the first note ends at 0.07, so the two join without a gap.
    MixInto(s, Render({Wave::Square, 1318.51f, 0, 0.3f, 1, {0.004f, 0.25f, 0, 0.06f}}), 0.065f);
    // A second pass of the same filter cuts the squares' harsh upper harmonics more steeply than
    // one would.
    LowPass(s, 2800, 2800);
    LowPass(s, 2800, 2800);
    return Finish(s, -11);
}

Samples GunShot() {
    Samples s = Render({Wave::Noise, 1, 0, 0.3f, 1, {0.001f, 0.12f, 0, 0.05f}, 23});
    // Filters the noise alone; the low thump is mixed in afterwards and keeps its full shape.
    LowPass(s, 3000, 300);
    LowPass(s, 3000, 300);
    MixInto(s, Render({Wave::Sine, 160, 45, 0.15f, 0.8f, {0.001f, 0.1f, 0, 0.03f}}));
    return Finish(s, -8);
}

Samples KnifeSlash() {
    Samples s = Render({Wave::Noise, 1, 0, 0.22f, 1, {0.03f, 0.1f, 0, 0.05f}, 31});
    LowPass(s, 1000, 4500);
    MixInto(s, Render({Wave::Sine, 3200, 2800, 0.2f, 0.15f, {0.02f, 0.12f, 0, 0.05f}}));
    return Finish(s, -11);
}

Samples Teleport() {
    Samples s;
    const float levels[] = {1, 0.5f, 0.3f};
    for (int h = 0; h < 3; ++h) {
        // Gives 500, 750 and 1000 Hz, each sweeping to three times its start, so the chord keeps
        // its intervals while it rises.
        const float hz = 500.0f * (h + 2) / 2;
        MixInto(s, Render({Wave::Sine, hz, 3 * hz, 0.6f, levels[h], {0.05f, 1, 0, 0.25f}}));
    }
    Tremolo(s, 14, 0.6f);
    return Finish(s, -12);
}

Samples SpeedBoost() {
    const Envelope rise{0.02f, 1.2f, 0, 0.12f};
    Samples s = Render({Wave::Triangle, 250, 1000, 0.45f, 1, rise});
    // Sweeps over the same 1:4 range as the triangle, staying an octave above it.
    MixInto(s, Render({Wave::Sine, 500, 2000, 0.45f, 0.3f, rise}));
    return Finish(s, -12);
}

Samples Win() {
    const float arpeggio[] = {523.25f, 659.26f, 783.99f, 1046.50f};
    Samples s;
    for (int i = 0; i < 4; ++i) MixInto(s, Pluck(arpeggio[i], 0.5f, 0.4f), 0.11f * i);
    // After the four single notes, started 0.11 apart, the same notes sound together as a longer
    // chord, each at 0.6 gain to leave room for the sum.
    for (float hz : arpeggio) MixInto(s, Pluck(hz, 0.9f, 0.8f), 0.5f, 0.6f);
    return Finish(s, -8);
}

Samples Lose() {
    const float steps[] = {392.00f, 369.99f, 349.23f};
    Samples s;
    // Semitone steps 0.22 apart; the sagging note below enters at 0.66, which is 3 × 0.22, and so
    // keeps the beat.
    for (int i = 0; i < 3; ++i) MixInto(s, Pluck(steps[i], 0.4f, 0.4f, Wave::Triangle), 0.22f * i);
    // The last note sags a semitone as it fades.
    MixInto(s, Render({Wave::Triangle, 329.63f, 311.13f, 0.7f, 1, {0.003f, 0.6f, 0, 0.2f}}), 0.66f);
    LowPass(s, 2000, 1200);
    return Finish(s, -10);
}

}  // namespace

const SoundBank& SoundBank::Get() {
    static const SoundBank bank;
    return bank;
}

SoundBank::SoundBank() {
    // Named now, made on the worker in this order: the buttons' sounds first.
    std::vector<std::pair<std::promise<AudioClip>, std::function<AudioClip()>>> jobs;
    // The future is taken before the promise moves into the job. The job copies name and make,
    // since it runs after this call has returned.
    const auto later = [&jobs](std::string name, std::function<Samples()> make) {
        std::promise<AudioClip> made;
        AudioClip clip(name, made.get_future().share());
        jobs.emplace_back(std::move(made), [name, make] { return ToClip(name, make()); });
        return clip;
    };
    click = later("click", Click);
    tick = later("tick", Tick);
    coin = later("coin", Coin);
    for (std::size_t i = 0; i < melody.size(); ++i)
        melody[i] = later(std::string("impact_") + kMelodyNames[i],
                          [i] { return Finish(Pluck(kMelodyHz[i], 0.5f, 0.45f), -9); });
    whoosh = later("whoosh", Whoosh);
    crunch = later("crunch", Crunch);
    buzz = later("buzz", Buzz);
    gunShot = later("gun_shot", GunShot);
    knifeSlash = later("knife_slash", KnifeSlash);
    teleport = later("teleport", Teleport);
    speedBoost = later("speed_boost", SpeedBoost);
    win = later("win", Win);
    lose = later("lose", Lose);
    // Takes the jobs over by move and uses nothing of the bank itself; mutable is needed because
    // set_value changes the promises.
    worker_ = std::thread([jobs = std::move(jobs)]() mutable {
        for (auto& [made, make] : jobs) made.set_value(make());
    });
}

// A std::thread destroyed while still joinable ends the program, so this waits for any sounds
// still being made.
SoundBank::~SoundBank() {
    worker_.join();
}

// Melody first, then the other clips. The pointers lead into this bank and last as long as it
// does. A new clip member has to be added to the list by hand.
std::vector<const AudioClip*> SoundBank::All() const {
    std::vector<const AudioClip*> all;
    for (const AudioClip& note : melody) all.push_back(&note);
    for (const AudioClip* c : {&click, &tick, &whoosh, &crunch, &buzz, &coin, &gunShot, &knifeSlash,
                               &teleport, &speedBoost, &win, &lose})
        all.push_back(c);
    return all;
}

}  // namespace content
