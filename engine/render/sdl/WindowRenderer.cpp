/*
 * Picks a renderer from two inputs, the driver hint and the result of the device probe; neither
 * function calls SDL.
 */
#include "engine/render/sdl/WindowRenderer.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

WindowRenderer ChooseWindowRenderer(const char* driverHint, bool graphicsDevice) {
    // An empty hint counts as unset and falls through to the device test. The value "software"
    // gives Software, and another name such as "opengl" gives AsHinted.
    if (driverHint && *driverHint)
        return std::string_view(driverHint) == "software" ? WindowRenderer::Software
                                                          : WindowRenderer::AsHinted;
    return graphicsDevice ? WindowRenderer::Accelerated : WindowRenderer::Software;
}

bool GraphicsDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    // An unreadable /dev/dri counts as a device: the accelerated renderer is the safe side.
    std::error_code error;
    return (std::filesystem::is_directory("/dev/dri", error) &&
            !std::filesystem::is_empty("/dev/dri", error)) ||
           std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

}  // namespace engine
