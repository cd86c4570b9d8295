// Internal to the engine's sources: the window the SDL platform backend opened, for the
// renderer and text input. Null when running headless.
#pragma once

struct SDL_Window;

namespace engine::sdl {

SDL_Window* MainWindow();
void SetMainWindow(SDL_Window* window);

}  // namespace engine::sdl
