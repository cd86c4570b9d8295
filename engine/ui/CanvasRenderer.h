// Draws the canvases over the world, as a render overlay.
#pragma once

namespace engine {

class DrawList;

void DrawCanvases(DrawList& list);

}  // namespace engine
