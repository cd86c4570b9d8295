// Everything the game brings to the engine: its scenes and templates.
#pragma once

#include "content/menus/MainMenu.h"

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* kFirstScene = kMainMenu;

void RegisterGameContent(engine::Runtime& runtime);
// Paints the art and starts the sounds, off the main thread, while the window opens.
void PrepareGameContent();

}  // namespace content
