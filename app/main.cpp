// The tovrik executable: the game's definition handed to the engine's main loop.
#include "content/Content.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    const engine::GameDefinition game{
        .name = "tovrik",
        .title = "Tovrik",
        .dataFolder = "tovrik",
        .version = TOVRIK_VERSION,
        .firstScene = content::kFirstScene,
        .registerContent = content::RegisterGameContent,
    };
    return engine::Application::Run(argc, argv, game);
}
