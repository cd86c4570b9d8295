// The race's world objects, drawn into the game's atlas. Sprites by name, with their world size
// in units (a square is 1 unit):
//   Race/Gun 0.7×0.35 and Race/Knife 0.7×0.25, both pointing along +x; Race/MuzzleFlash 0.35,
//   Race/Bullet 0.25×0.12; Race/SpeedPad, Race/CloneBooster, Race/Portal (white, for tinting),
//   Race/ElectricField, Race/Box, Race/Obstacle, Race/Breakable/<Red|Pink|Yellow|Green|Blue>,
//   Race/Goal, Race/DeadZone, Race/Platform, Race/Wall, all 1×1; Race/BoxPiece 0.35,
//   Race/Spark 0.25 and Race/Shard 0.4 (white, for tinting); Race/Background 2×2, tileable.
#pragma once

#include "engine/render/SpriteAtlas.h"

namespace content {

void AddRaceArt(engine::SpriteAtlas& atlas);

}  // namespace content
