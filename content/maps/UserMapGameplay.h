// The race scene for players' maps: the loader replaces its small default map with the map the
// editor handed over, or with the last one played when the scene is reloaded for a replay.
#pragma once

#include "game/core/MapData.h"

namespace content {

inline constexpr const char* kUserMapGameplay = "UserMapGameplay";

const Tovrik::Core::MapData& UserMapGameplayData();
void BuildUserMapGameplay();

}  // namespace content
