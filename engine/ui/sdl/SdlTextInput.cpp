/*
 * Forwards to SDL only while its video subsystem is initialised; otherwise both calls do nothing.
 */
#include <SDL2/SDL.h>

#include "engine/ui/TextInput.h"

namespace engine {

void StartTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void StopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine
