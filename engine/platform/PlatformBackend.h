// The seam between the main loop and the machine: events, frame timing, screen facts,
// vibration, links. The SDL backend drives a real window; the null backend a simulated clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// What a backend needs to start: the window's title and size, and a simulated safe area.
struct PlatformSettings {
    std::string title;
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;  // the whole screen when unset
};

struct PlatformEvents {
    bool quit = false;
    // Set when the app went to the background (true) or came back (false) this frame.
    std::optional<bool> paused;
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual bool headless() const = 0;
    // Queues input into Input, refreshes Screen, and reports quit and pause.
    virtual PlatformEvents Poll() = 0;
    // Whether a close request is waiting, looked for between two fixed steps of a frame. It
    // leaves the request and every other event to the next Poll.
    virtual bool QuitRequested() = 0;
    // Real seconds since the previous frame (the null backend: exactly 1/60). Paces the loop.
    virtual double NextFrameDelta() = 0;
    virtual void Vibrate() = 0;
    // In the system's browser.
    virtual void OpenURL(const std::string& url) = 0;
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}

    static std::unique_ptr<PlatformBackend> CreateNull(const PlatformSettings& settings);
    // Nothing, after one warning line that says why and that the run goes on headless, when no
    // window can be opened or only one that nobody would see (no display).
    static std::unique_ptr<PlatformBackend> CreateSdl(const PlatformSettings& settings);
};

}  // namespace engine
