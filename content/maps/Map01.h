// The proving ground: one of every map object on a single screen, so that a race meets them all
// and ends within a minute for most seeds.
#pragma once

#include "game/core/MapData.h"

namespace content {

inline constexpr const char* kMap01 = "Map01";

const Tovrik::Core::MapData& Map01Data();
void BuildMap01();

}  // namespace content
