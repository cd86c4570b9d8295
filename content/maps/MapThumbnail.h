// A map's picture for the map list, painted from its layout: the board seen from above, each
// piece a flat shape in its own colour.
#pragma once

#include "content/maps/MapLayout.h"
#include "engine/render/Bitmap.h"

namespace content {

inline constexpr int kThumbnailWidth = 108;
inline constexpr int kThumbnailHeight = 172;

// The pixel of the thumbnail that shows a point of the board.
engine::Vec2 ThumbnailPixel(engine::Vec2 world);

engine::Bitmap DrawMapThumbnail(const MapLayout& layout);

}  // namespace content
