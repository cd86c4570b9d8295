// The stages of a race, as the race manager steps through them and the logs name them.
#pragma once

#include "engine/core/Format.h"

namespace Tovrik::Core {

// Countdown is never entered; the numbering stays because logs print the names.
enum class GameState { WaitingToStart = 0, Countdown = 1, Racing = 2, Paused = 3, Finished = 4 };

}  // namespace Tovrik::Core

ENGINE_ENUM_NAMES(Tovrik::Core::GameState, WaitingToStart, Countdown, Racing, Paused, Finished);
