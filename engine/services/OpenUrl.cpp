/*
 * Hands a link to the system through SDL; headless runs only trace it, and a failure only logs a
 * warning.
 */
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/services/ConsentDialog.h"

namespace engine {

void OpenURL(const std::string& url) {
    if (Device::isHeadless()) {
        Log::Trace("Open URL {}", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("The link {} could not be opened: {}", url, SDL_GetError());
}

}  // namespace engine
