/*
 * Flattens the canvases into one list of graphics, each with the alpha, raycast flag and clip that
 * apply to it. Every canvas that sorts on its own starts a walk, and Visit descends from it,
 * passing the state by value so that a change in one branch does not reach its siblings.
 */
#include "engine/ui/CanvasTraversal.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct State {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty clip instead of a negative size: x from 0 to 10
    // against 20 to 30 gives width max(0, 10 - 20) = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(const Transform& t, const Canvas& unit, State state, std::vector<CanvasItem>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (const Canvas* c = go.GetComponent<Canvas>()) {
        // Ends the walk for everything below, except that a nested canvas sorting on its own still
        // gets its own walk.
        if (!c->enabled()) return;
        if (c != &unit && c->sortsOnItsOwn()) return;  // drawn in its own turn
    }
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        state.alpha *= g->alpha;
        state.blocks = state.blocks && g->blocksRaycasts;
    }
    for (const auto& c : go.components())
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->enabled())
            out.push_back({graphic, &unit, state.alpha, state.blocks, state.clip});
    // Applied after this object's graphics were added, so a mask clips its children but not the
    // graphic beside it.
    if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (auto* rt = dynamic_cast<const RectTransform*>(&t)) {
            Rect r = rt->worldRect();
            state.clip = state.clip ? Intersect(*state.clip, r) : r;
        }
    }
    for (const Transform* child : t.children()) Visit(*child, unit, state, out);
}

}  // namespace

std::vector<Canvas*> SortingCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) canvases.push_back(c);
    // The sort has to be stable to keep the search order of All() among equal orders.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

std::vector<CanvasItem> GraphicsInDrawOrder() {
    std::vector<CanvasItem> out;
    for (const Canvas* unit : SortingCanvasesInDrawOrder()) {
        const GameObject& go = unit->gameObject();
        State state;
        // Only the groups above the canvas are gathered here, since Visit applies those on the
        // canvas itself; starting at the canvas would count its alpha twice, turning 0.5 into
        // 0.25. The clip starts unset.
        if (const Transform* parent = go.transform().parent()) {
            state.alpha = CanvasGroup::AlphaAt(parent->gameObject());
            state.blocks = CanvasGroup::BlocksRaycastsAt(parent->gameObject());
        }
        Visit(go.transform(), *unit, state, out);
    }
    return out;
}

}  // namespace engine
