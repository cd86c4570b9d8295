// The game's sounds, soft and short, peaking well below full scale: synthesised once, on a
// worker started with the bank, so that the start does not wait for them.
#pragma once

#include <array>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundBank {
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    // The run's bank, started at first use; templates point at its clips.
    static const SoundBank& Get();

    // Impacts climb this pentatonic scale of soft plucks, one note a hit.
    std::array<engine::AudioClip, 9> melody;
    engine::AudioClip click;  // buttons
    engine::AudioClip tick;   // lighter: toggles, list steps
    engine::AudioClip whoosh;
    engine::AudioClip crunch;  // a box breaking
    engine::AudioClip buzz;    // electric
    engine::AudioClip coin;
    engine::AudioClip gunShot;
    engine::AudioClip knifeSlash;
    engine::AudioClip teleport;
    engine::AudioClip speedBoost;
    engine::AudioClip win;
    engine::AudioClip lose;

    std::vector<const engine::AudioClip*> All() const;

private:
    std::thread worker_;
};

}  // namespace content
