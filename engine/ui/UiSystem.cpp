/*
 * Hands both modules to the runtime, which owns them from then on, so the returned references are
 * good only while it keeps them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiModules InstallRenderingAndUi(Runtime& runtime) {
    EventSystem& events = runtime.AddModule(std::make_unique<EventSystem>());
    RenderSystem& render = runtime.AddModule(std::make_unique<RenderSystem>());
    // Without a display, frames are drawn only when a screenshot needs one.
    render.SetDrawOnlyForScreenshots(Device::isHeadless());
    render.AddOverlay(&DrawCanvases);
    return {render, events};
}

}  // namespace engine
