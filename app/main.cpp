// The tovrik executable: the game's definition handed to the engine's main loop.
#include <exception>

#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const engine::GameDefinition game{
        .name = "tovrik",
        .title = "Tovrik",
        .dataFolder = "tovrik",
        .version = TOVRIK_VERSION,
        .firstScene = content::kFirstScene,
        .registerContent = content::RegisterGameContent,
    };
    try {
        return engine::Application::Run(argc, argv, game);
    } catch (const std::exception& e) {
        engine::Log::Error("Stopped by an unexpected failure: {}", e.what());
    } catch (...) {
        engine::Log::Error("Stopped by an unexpected failure.");
    }
    return 2;
}
