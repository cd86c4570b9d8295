#include "engine/platform/sdl/SdlWindow.h"

namespace engine::sdl {
namespace {
SDL_Window* g_window = nullptr;
}

SDL_Window* MainWindow() {
    return g_window;
}
void SetMainWindow(SDL_Window* window) {
    g_window = window;
}

}  // namespace engine::sdl
