// Headless: no window, no input but the script driver's, and a simulated clock.
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class NullPlatform : public PlatformBackend {
public:
    // Without a simulated safe area the whole screen counts: 540 by 960 gives {0, 0, 540, 960}.
    explicit NullPlatform(const PlatformSettings& s)
        : width_(s.width),
          height_(s.height),
          safeArea_(s.safeArea.value_or(
              Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)})) {}

    bool headless() const override { return true; }
    // Publishes the same size and area at each call. The default result means no quit and no
    // change of pause.
    PlatformEvents Poll() override {
        Screen::Set(width_, height_, safeArea_);
        return {};
    }
    bool QuitRequested() override { return false; }
    // Returns at once without sleeping, so a headless run is not held to real time.
    double NextFrameDelta() override { return 1.0 / 60.0; }
    void Vibrate() override {}
    void OpenURL(const std::string&) override {}

private:
    int width_, height_;
    Rect safeArea_;
};

}  // namespace

std::unique_ptr<PlatformBackend> PlatformBackend::CreateNull(const PlatformSettings& settings) {
    return std::make_unique<NullPlatform>(settings);
}

}  // namespace engine
