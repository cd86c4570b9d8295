/*
 * Refits and lays out the canvases, then draws each graphic under its own clip, and clears the
 * clip last so that it does not cut what the list draws next.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine {

void DrawCanvases(DrawList& list) {
    Canvas::UpdateAll();
    for (const CanvasItem& item : GraphicsInDrawOrder()) {
        list.SetClip(item.clip);
        item.graphic->Draw(list, item.alpha);
    }
    list.SetClip(std::nullopt);
}

}  // namespace engine
