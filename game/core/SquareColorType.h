// The colours a square can race in, which are also the keys of the stakes.
#pragma once

#include "engine/core/Format.h"

namespace Tovrik::Core {

// A square's colour, and the key of every stake.
enum class SquareColorType {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4,
    Pink = 5,
    Purple = 6
};

}  // namespace Tovrik::Core

ENGINE_ENUM_NAMES(Tovrik::Core::SquareColorType, None, Red, Green, Blue, Yellow, Pink, Purple);
