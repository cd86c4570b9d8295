// Where a frame's draw list ends up: the window's renderer or, headless, a software renderer
// drawing onto an image of the screen's size. Internal to the engine's rendering.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Starts a frame of the logical screen size, cleared to the colour.
    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Writes the frame drawn so far to a PNG; call before EndFrame. False (logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual void EndFrame() = 0;
    virtual std::string name() const = 0;
};

// The window's renderer when the platform opened a window, else the headless one.
std::unique_ptr<RenderBackend> CreateRenderBackend();

}  // namespace engine
