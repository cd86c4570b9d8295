// The game's sounds, synthesised once at start-up: soft and short, peaking well below full scale.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct SoundBank {
    SoundBank();
    // The run's bank, made at first use; templates point at its clips.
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
};

}  // namespace content
