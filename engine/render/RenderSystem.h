// Draws every frame: the world's sprites through the main camera in sorting order, then the
// overlays (the user interface) above them, batched by texture, into the window or headless
// onto an image of the screen's size.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/EngineModule.h"

namespace engine {

class RenderBackend;

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int sprites = 0;  // world sprites drawn (after culling)
};

class RenderSystem : public EngineModule {
public:
    using Overlay = std::function<void(DrawList&)>;
    using ScreenshotDone = std::function<void(bool saved)>;

    // A backend for the platform's window, or headless without one.
    RenderSystem();
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    void Render() override;

    // Drawn after the world in the order added.
    void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
    // Saves the next frame as a PNG once it is drawn.
    void RequestScreenshot(std::string path, ScreenshotDone done = {});

    // Headless runs show nothing: drawing only the frames that screenshots capture saves time.
    void SetDrawOnlyForScreenshots(bool onDemand) { onDemand_ = onDemand; }

    const RenderStats& lastFrame() const { return stats_; }
    std::string backendName() const;

private:
    void DrawWorld();

    struct Screenshot {
        std::string path;
        ScreenshotDone done;
    };

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Overlay> overlays_;
    std::vector<Screenshot> screenshots_;
    DrawList list_;
    RenderStats stats_;
    bool onDemand_ = false;
};

}  // namespace engine
