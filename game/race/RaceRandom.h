// The race's own random stream. It starts again from the run's seed at every race start, so a
// race depends only on its seed, map and stakes: not on what the screens drew before it, nor on
// how many races came before it in the run.
#pragma once

#include "engine/core/Random.h"

namespace Tovrik::Core {

// What the race and its objects draw from: launches, bounces, breaking and effects.
engine::Random& RaceRandom();
// Called by the race manager as a race starts.
void RestartRaceRandom();

}  // namespace Tovrik::Core
