// The racers: a rounded coloured square body with a gloss, and a face drawn on its own so that
// expressions can change without redrawing the body.
#pragma once

#include "engine/render/Bitmap.h"

namespace content {

inline constexpr int kPieceSize = 128;

engine::Bitmap DrawBody(engine::Color color);
engine::Bitmap DrawFace(engine::Color bodyColor);
// What the result shows when every square died: a grey body, crossed-out eyes, a wavy mouth.
engine::Bitmap DrawWipedOut();

}  // namespace content
