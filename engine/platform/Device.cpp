/*
 * Forwards requests for machine services to the backend attached for the current run. Attach,
 * Detach and the other methods share one static state. It holds a plain pointer, so the backend
 * must outlive the time until Detach; without one, vibration, links and text input reach no
 * device.
 */
#include "engine/platform/Device.h"

#include <SDL_platform.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {
namespace {

struct DeviceState {
    PlatformBackend* backend = nullptr;
    std::string dataFolder;
    int vibrations = 0;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

}  // namespace

void Device::Attach(PlatformBackend& backend, std::string dataFolder) {
    // Replaces the whole state, so the vibration count starts again at 0 with each run.
    state() = {&backend, std::move(dataFolder), 0};
}

void Device::Detach() {
    state() = {};
}

const std::string& Device::persistentDataPath() {
    DeviceState& s = state();
    // The chosen folder is stored, so the warning comes once, until Detach or Attach replaces it.
    if (s.dataFolder.empty()) {
        // Nothing of a run may land in the working directory.
        s.dataFolder = std::filesystem::temp_directory_path().string();
        Log::Warning("No data folder outside a run; using {}", s.dataFolder);
    }
    return s.dataFolder;
}

std::string Device::platform() {
    return SDL_GetPlatform();
}

bool Device::isHeadless() {
    return !state().backend || state().backend->headless();
}

void Device::Vibrate() {
    ++state().vibrations;
    Log::Trace("Vibrate");
    if (state().backend) state().backend->Vibrate();
}

int Device::vibrationCount() {
    return state().vibrations;
}

void Device::OpenURL(const std::string& url) {
    Log::Trace("Open URL {}", url);
    if (state().backend) state().backend->OpenURL(url);
}

void Device::StartTextInput() {
    if (state().backend) state().backend->StartTextInput();
}

void Device::StopTextInput() {
    if (state().backend) state().backend->StopTextInput();
}

}  // namespace engine
