// Which SDL renderer draws the window. Without a graphics device SDL's GL renderer runs on a
// software GL driver that takes a third of a second to load; SDL's own software renderer draws
// the same picture with no driver to load, and redraws only what changed. With a device the
// accelerated renderer stays. SDL_RENDER_DRIVER, when set, decides instead.
#pragma once

namespace engine {

enum class WindowRenderer {
    Accelerated,  // the first accelerated driver, software if none opens
    Software,     // SDL's software renderer onto the window's surface
    AsHinted,     // the driver SDL_RENDER_DRIVER names
};

// driverHint: SDL_RENDER_DRIVER's value, nullptr when unset.
WindowRenderer ChooseWindowRenderer(const char* driverHint, bool graphicsDevice);

// Linux: whether a DRM or NVIDIA device node exists. Elsewhere there always is one.
bool GraphicsDevicePresent();

}  // namespace engine
