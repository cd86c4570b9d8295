/*
 * Keeps root canvases fitted to the screen and finds canvases through a registry that Awake fills
 * and OnDestroy clears. Whether a canvas is a root is worked out from its parents on each call, so
 * no stored flag can go stale when the hierarchy changes. UpdateAll fits the roots before it
 * rebuilds the layouts, so that these start from the current canvas size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const char* RenderModeName(RenderMode mode) {
    return mode == RenderMode::ScreenSpaceCamera ? "ScreenSpaceCamera" : "ScreenSpaceOverlay";
}

RectTransform& Canvas::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

Canvas* Canvas::parentCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent because it includes the object it is called on, and would
    // otherwise find this canvas itself.
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->parentCanvas()) root = up;
    return *root;
}

int Canvas::effectiveSortingOrder() const {
    // The parent is never null here, since a root sorts on its own; the recursion therefore ends
    // at the root at the latest.
    return sortsOnItsOwn() ? sortingOrder : parentCanvas()->effectiveSortingOrder();
}

float Canvas::scaleFactor() const {
    const Transform& root = const_cast<Canvas*>(this)->rootCanvas().transform();
    // One axis is enough: FitToScreen writes the same factor to x and y.
    return root.localScale().x;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) {
        Log::Error("Canvas '{}' needs a RectTransform.", gameObject().name());
        return;
    }
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
    if (rt->localScale() != Vec3{scale, scale, 1}) rt->SetLocalScale({scale, scale, 1});
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // With both anchors in one corner the size delta is the size itself, in canvas units: a 540 by
    // 960 screen at scale 0.5 gives 1080 by 1920.
    rt->SetSizeDelta(screen / scale);
    // In screen pixels, not divided by the scale, because a transform's own scale does not move
    // its pivot. With the pivot in the middle, half the screen makes the canvas span from 0 to the
    // full screen size.
    rt->SetAnchoredPosition(screen / 2);
}

void Canvas::UpdateAll() {
    for (Canvas* c : All()) c->FitToScreen();
    LayoutRebuilder::RebuildAll();
}

Canvas* Canvas::FirstInScene() {
    // All() checks only that the object is active, so a disabled canvas has to be passed over
    // here.
    for (Canvas* c : All())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

namespace {

// Every canvas that has been created, so that finding them does not walk the whole scene each
// frame; queries keep the active ones and put them in search order.
std::vector<Ref<Canvas>>& Registry() {
    static PerRun<std::vector<Ref<Canvas>>> canvases;
    return *canvases;
}

// Where an object stands in search order: the active scene before the persistent objects, then
// the sibling index at every level from its root down.
std::vector<std::size_t> SearchKey(const GameObject& object) {
    // Built from the object upwards and then reversed. A child at index 2 under the root at index
    // 1 of the active scene gets {0, 1, 2}; its parent gets {0, 1}, a prefix, and so sorts before
    // it.
    std::vector<std::size_t> key;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        key.push_back(t->GetSiblingIndex());
    const Scene* persistent = &Runtime::Current().scenes().persistent();
    key.push_back(object.scene() == persistent ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void Canvas::Awake() {
    Registry().emplace_back(this);
    FitToScreen();
}

void Canvas::OnDestroy() {
    // References that no longer resolve are dropped along with this canvas.
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::All() {
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> found;
    for (const Ref<Canvas>& ref : Registry()) {
        Canvas* c = ref.Get();
        if (c && c->gameObject().activeInHierarchy())
            found.emplace_back(SearchKey(c->gameObject()), c);
    }
    // Pairs compare by key first; the pointer decides only between equal keys.
    std::sort(found.begin(), found.end());
    std::vector<Canvas*> out;
    for (auto& [key, c] : found) out.push_back(c);
    return out;
}

Canvas* Canvas::Enclosing(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

void Canvas::Describe(nlohmann::json& out) const {
    out["renderMode"] = RenderModeName(renderMode);
    out["sortingOrder"] = sortingOrder;
    out["overrideSorting"] = overrideSorting;
    out["scaleFactor"] = scaleFactor();
}

}  // namespace engine
