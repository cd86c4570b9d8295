/*
 * Builds one draw list per frame and submits it to the backend. Render resets the list, has
 * DrawWorld add the visible sprites when there is a camera, runs the overlays on the same list,
 * draws it and then serves the queued screenshots. List order is drawing order, so the overlays
 * end up on top.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Inclusive, so a sprite that merely touches the view's edge is kept.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
           b.yMin() <= a.yMax();
}

}  // namespace

RenderSystem::RenderSystem() : RenderSystem(CreateRenderBackend()) {}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

std::string RenderSystem::backendName() const {
    return backend_->name();
}

void RenderSystem::RequestScreenshot(std::string path, ScreenshotDone done) {
    screenshots_.push_back({std::move(path), std::move(done)});
}

void RenderSystem::Render() {
    // A skipped frame leaves stats_ as the last drawn frame set them, and the overlays are not
    // called.
    if (onDemand_ && screenshots_.empty()) return;
    const int width = Screen::width(), height = Screen::height();
    Camera* camera = Camera::main();
    backend_->BeginFrame(width, height, camera ? camera->backgroundColor : Color::Black());
    list_.Reset(width, height);
    stats_ = {};
    if (camera) DrawWorld();
    for (const Overlay& overlay : overlays_) overlay(list_);
    backend_->Draw(list_);
    // Taken after the overlays ran, so both counts include the interface as well as the world.
    stats_.drawCalls = static_cast<int>(list_.batches().size());
    stats_.quads = static_cast<int>(list_.quadCount());

    // Moved out first, so a callback may request another screenshot: it lands in the emptied
    // member and waits for the next drawn frame instead of growing the vector being looped over.
    auto pending = std::move(screenshots_);
    screenshots_.clear();
    for (const Screenshot& s : pending) {
        bool saved = backend_->SaveScreenshot(s.path);
        if (s.done) s.done(saved);
    }
    backend_->EndFrame();
}

// Needs a main camera; Render checks for one before calling.
void RenderSystem::DrawWorld() {
    const Camera& camera = *Camera::main();
    const Rect view = camera.worldRect();
    struct Item {
        const SpriteRenderer* renderer;
        float z;
    };
    std::vector<Item> items;
    for (const SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>()) {
        // Fully transparent sprites are skipped too, as they would add quads without visible
        // effect.
        if (!r->isActiveAndEnabled() || !r->sprite || r->color.a <= 0) continue;
        if (!Overlaps(r->bounds(), view)) continue;
        items.push_back({r, r->transform().position().z});
    }
    // Farther first within a sorting order; search order breaks the remaining ties.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // Order 0 at z 5 is drawn first, then order 0 at z 1, then order 1 at any z.
        return a.z > b.z;
    });
    // A view narrower or shorter than the screen shows nothing of the world around it.
    const Rect viewport = camera.viewport();
    if (viewport.width < list_.screenWidth() || viewport.height < list_.screenHeight())
        list_.SetClip(viewport);
    for (const Item& item : items) {
        const SpriteRenderer& r = *item.renderer;
        Quad corners = r.WorldCorners();
        for (Vec2& c : corners) c = camera.WorldToScreenPoint(Vec3{c}).xy();
        list_.AddQuad(r.sprite->texture.get(), corners,
                      DrawList::SpriteUv(*r.sprite, r.flipX, r.flipY), r.color);
    }
    // Lifted again so that the overlays can use the whole screen.
    list_.SetClip(std::nullopt);
    stats_.sprites = static_cast<int>(items.size());
}

}  // namespace engine
