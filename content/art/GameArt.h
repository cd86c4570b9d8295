// The game's procedural art, drawn into one atlas at first use. Sprites by name:
//   Body/<colour>, Face/<colour> for Red, Green, Blue, Yellow, Pink, Purple (1 world unit wide);
//   WipedOut (a whole grey piece, for a race that nobody won)
//   Coin; Icon/play, pause, settings, close, lock, video, gift, plus, minus, check, star, home
//   Panel, Button, Field, Shadow (sliced), Circle, Halo, White
//   Race/... for the race's world objects (see RaceArt.h)
#pragma once

#include <string>

#include "engine/render/SpriteAtlas.h"

namespace content {

class GameArt {
public:
    static const GameArt& Get();

    // nullptr (and an error logged) for an unknown name.
    engine::SpriteRef Sprite(const std::string& name) const { return atlas_.Find(name); }
    const engine::SpriteAtlas& atlas() const { return atlas_; }

private:
    GameArt();
    engine::SpriteAtlas atlas_{"GameArt"};
};

}  // namespace content
