// The application: runs the game's main loop on a platform backend, and answers the facts
// the game asks of the machine (data folder, version, platform, vibration, text input).
#pragma once

#include <functional>
#include <string>

namespace engine {

class Runtime;

struct GameDefinition {
    std::string firstScene;
    // Registers the game's scenes (and anything else it needs) in the new runtime.
    std::function<void(Runtime&)> registerContent;
};

class Application {
public:
    // Parses the command line, opens the window (or runs headless) and loops until quit or the
    // end of the script. Returns the process exit status.
    static int Run(int argc, const char* const* argv, const GameDefinition& game);

    static const std::string& persistentDataPath();
    static std::string version();
    static std::string platform() { return "Linux"; }
    static bool isEditor() { return false; }
    static bool isHeadless();
    static void Quit();

    // One standard short pulse; a recorded no-op where the machine has no haptic device.
    static void Vibrate();
    static int vibrationCount();

    // On-screen keyboard on a phone; SDL text events on the desktop.
    static void StartTextInput();
    static void StopTextInput();
};

}  // namespace engine
