// Interface icons, drawn white so that an image's colour tints them, and the coin.
#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace content {

inline constexpr int kIconSize = 96;

// play, pause, settings, close, lock, video, gift, plus, minus, check, star, home
engine::Bitmap DrawIcon(std::string_view name);
// The icon's outline grown by a rim, to lay under the icon where its ground turns as light as it.
engine::Bitmap DrawIconRim(std::string_view name);
engine::Bitmap DrawCoin();

}  // namespace content
