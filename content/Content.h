// Everything the game brings to the engine: its scenes and templates.
#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The proving ground until the menus arrive; the victory panel's menu exit then only logs that
// "MainMenu" is not there yet.
inline constexpr const char* kFirstScene = "Map01";

void RegisterGameContent(engine::Runtime& runtime);
// Paints the art and starts the sounds, off the main thread, while the window opens.
void PrepareGameContent();

}  // namespace content
