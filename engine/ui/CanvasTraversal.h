// Walks the canvases the way they are drawn: canvases that sort on their own by sorting order
// (ties in search order), inside each the hierarchy in pre-order, carrying the canvas groups'
// alpha and raycast blocking and the masks' clip rectangles down the tree. Hit-testing walks the
// same list backwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;

struct CanvasItem {
    const Graphic* graphic;
    const Canvas* canvas;  // the sorting canvas it draws with
    float alpha;
    bool blocksRaycasts;
    std::optional<Rect> clip;  // screen pixels
};

std::vector<Canvas*> SortingCanvasesInDrawOrder();
std::vector<CanvasItem> GraphicsInDrawOrder();

}  // namespace engine
