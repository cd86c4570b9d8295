#include "engine/platform/sdl/SdlWindow.h"

namespace engine::sdl {
namespace {
// Process-wide, as the window is: the backend that opens it outlives every runtime of its run
// and clears this as it closes the window.
SDL_Window* g_window = nullptr;
}

SDL_Window* MainWindow() {
    return g_window;
}
void SetMainWindow(SDL_Window* window) {
    g_window = window;
}

}  // namespace engine::sdl
