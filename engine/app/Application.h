// The application: the top of the engine. Runs the game's main loop on a platform backend,
// with every engine module and the driver wired in, for the game defined by the app.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Runtime;

// What the game tells the engine about itself.
struct GameDefinition {
    std::string name;        // the program's name in its usage text
    std::string title;       // the window's title
    std::string dataFolder;  // the data folder's name under $XDG_DATA_HOME
    std::string version;
    std::string firstScene;
    // Registers the game's scenes (and anything else it needs) in the new runtime.
    std::function<void(Runtime&)> registerContent;
};

class Application {
public:
    // Parses the command line, opens the window (or runs headless) and loops until quit or the
    // end of the script. Returns the process exit status: 0, 1 when a script check failed, 2 on
    // a bad command line or first scene, or when a failure escaped the game (it is logged).
    static int Run(int argc, const char* const* argv, const GameDefinition& game);

    // The running game's version.
    static const std::string& version();
    static bool isEditor() { return false; }
    static void Quit();
};

}  // namespace engine
