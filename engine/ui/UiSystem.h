// Plugs drawing and the user interface into a runtime: the render system with the canvases drawn
// over the world, and the event system. The application calls it once at start-up.
#pragma once

namespace engine {

class EventSystem;
class RenderSystem;
class Runtime;

struct UiModules {
    RenderSystem& render;
    EventSystem& events;
};

UiModules InstallRenderingAndUi(Runtime& runtime);

}  // namespace engine
