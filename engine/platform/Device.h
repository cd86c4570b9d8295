// The machine's services that engine modules and the game ask for, without knowing the main
// loop: the data folder, whether a window is shown, vibration, links and the text keyboard. The app
// attaches the running backend and the data folder for one run and detaches them at its end.
#pragma once

#include <string>

namespace engine {

class PlatformBackend;

class Device {
public:
    static void Attach(PlatformBackend& backend, std::string dataFolder);
    // Forgets the backend, the data folder and the run's vibrations.
    static void Detach();

    // Where preferences and user files are kept.
    static const std::string& persistentDataPath();
    // The operating system the game runs on, as SDL names it: "Linux", "Android", "Windows"...
    static std::string platform();
    // True outside a run as well: then nothing is shown.
    static bool isHeadless();

    // One standard short pulse; a recorded no-op where the machine has no haptic device.
    static void Vibrate();
    static int vibrationCount();

    // Opens a link in the system's browser; headless, a trace line only.
    static void OpenURL(const std::string& url);

    // On-screen keyboard on a phone; SDL text events on the desktop.
    static void StartTextInput();
    static void StopTextInput();
};

}  // namespace engine
