// Everything the game brings to the engine: its scenes and templates.
#pragma once

#include "content/menus/MainMenu.h"

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* kFirstScene = kMainMenu;

void RegisterGameContent(engine::Runtime& runtime);

}  // namespace content
