// Everything the game brings to the engine: its scenes and templates.
#pragma once

namespace engine {
class Runtime;
}

namespace content {

inline constexpr const char* kFirstScene = "MainMenu";

void RegisterGameContent(engine::Runtime& runtime);

}  // namespace content
