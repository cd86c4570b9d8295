// A real window through SDL2: mouse and touch as the primary pointer, keyboard for text entry,
// focus and minimise as app pause, frames paced to 60 per second.
#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {
namespace {

constexpr double kTargetFrame = 1.0 / 60.0;

// Keys without a case become None, which Poll drops; typed characters arrive as SDL_TEXTINPUT
// instead.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return Key::None;
    }
}

class SdlPlatform : public PlatformBackend {
public:
    SdlPlatform(SDL_Window* window, const PlatformSettings& s)
        : window_(window), safeArea_(s.safeArea) {
        sdl::SetMainWindow(window);
        // Vibration is optional: with no device, or one that cannot rumble, haptic_ stays null and
        // Vibrate does nothing.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
        // The handler captures nothing, so it holds no pointer to this object.
        Screen::OnSleepTimeoutChanged([](SleepTimeout t) {
            if (t == SleepTimeout::NeverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
        });
        // Both start at the present moment, so the first NextFrameDelta finds its frame already
        // due and does not sleep.
        last_ = next_ = SDL_GetPerformanceCounter();
    }

    ~SdlPlatform() override {
        // The order matters: the sleep handler goes while SDL is still up, and the shared window
        // pointer is cleared before the window is destroyed, so MainWindow does not hand out a
        // dead one.
        Screen::OnSleepTimeoutChanged({});
        if (haptic_) SDL_HapticClose(haptic_);
        sdl::SetMainWindow(nullptr);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_HAPTIC);
    }

    bool headless() const override { return false; }

    PlatformEvents Poll() override {
        PlatformEvents out;
        int w = 0, h = 0;
        // Read once before the loop, so every pointer event of this batch is flipped with the same
        // height.
        SDL_GetWindowSize(window_, &w, &h);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    out.quit = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Only the left button acts as the pointer; this break leaves the switch, and
                    // the loop goes on with the next event.
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    Input::Push(InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN
                                                        ? InputEvent::Type::PointerDown
                                                        : InputEvent::Type::PointerUp,
                                                    ToScreen(e.button.x, e.button.y, h)));
                    break;
                case SDL_MOUSEMOTION:
                    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerMove,
                                                    ToScreen(e.motion.x, e.motion.y, h)));
                    break;
                case SDL_MOUSEWHEEL:
                    // The scroll is placed at the last pointer position, which ToScreen saved
                    // while handling an earlier button or motion event.
                    Input::Push(InputEvent::Scroll(pointer_, static_cast<float>(e.wheel.y)));
                    break;
                case SDL_TEXTINPUT:
                    Input::Push(InputEvent::Typed(e.text.text));
                    break;
                case SDL_KEYDOWN:
                    // Repeats of a held key pass too, so holding Backspace queues one KeyDown
                    // after another.
                    if (Key k = KeyOf(e.key.keysym.sym); k != Key::None)
                        Input::Push(InputEvent::Pressed(k));
                    break;
                case SDL_WINDOWEVENT:
                    // Minimising can bring both events; SetPaused reports only the first of them.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                        e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                        SetPaused(out, true);
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED)
                        SetPaused(out, false);
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    SetPaused(out, true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    SetPaused(out, false);
                    break;
                default:
                    break;
            }
        }
        Rect full{0, 0, static_cast<float>(w), static_cast<float>(h)};
        // A configured safe area stays as given when the window is resized; the fallback follows
        // the current size.
        Screen::Set(w, h, safeArea_.value_or(full));
        return out;
    }

    bool QuitRequested() override {
        // Pumping gathers new events into SDL's queue without removing any, so a close request
        // that has just arrived is seen here and is still there for Poll.
        SDL_PumpEvents();
        return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
    }

    // Frames start on a grid of 60 a second: the loop sleeps to the next start, and a frame
    // that ran late moves the grid instead of hurrying the frames after it.
    double NextFrameDelta() override {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const auto period = static_cast<Uint64>(static_cast<double>(frequency) * kTargetFrame);
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_) {
            // The division rounds down to whole milliseconds: 16.6 ms left asks for a sleep of 16.
            SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / frequency));
            now = SDL_GetPerformanceCounter();
        }
        // With a period of 16 and a frame due at 100, starting at 105 sets the next to 116, still
        // on the grid. Starting at 120 is more than a period late, so the next is 136, counted
        // from now.
        next_ = now > next_ + period ? now + period : next_ + period;
        // Measured from frame start to frame start, sleep included, and not capped: after a long
        // stall the caller gets the whole gap.
        const double elapsed = static_cast<double>(now - last_) / static_cast<double>(frequency);
        last_ = now;
        return elapsed;
    }

    void Vibrate() override {
        // Half strength for 100 milliseconds.
        if (haptic_) SDL_HapticRumblePlay(haptic_, 0.5f, 100);
    }
    void OpenURL(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("The link {} could not be opened: {}", url, SDL_GetError());
    }
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }

private:
    Vec2 ToScreen(int x, int y, int height) {
        // SDL counts y down from the top, the engine up from the bottom: in a window 960 high, y
        // 100 becomes 860.
        pointer_ = {static_cast<float>(x), static_cast<float>(height - y)};
        return pointer_;
    }
    void SetPaused(PlatformEvents& out, bool paused) {
        // Only a change is reported, and out.paused otherwise stays unset. Losing and regaining
        // focus within one Poll leaves it false, the last change.
        if (paused == paused_) return;
        paused_ = paused;
        out.paused = paused;
    }

    // Owned: the destructor destroys it.
    SDL_Window* window_;
    SDL_Haptic* haptic_ = nullptr;
    std::optional<Rect> safeArea_;
    Uint64 last_ = 0;  // when the previous frame started
    Uint64 next_ = 0;  // when the next one is due
    Vec2 pointer_;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<PlatformBackend> PlatformBackend::CreateSdl(const PlatformSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("No display ({}): running headless", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back on a driver that shows nothing: a window nobody sees.
    // Asked for by name (SDL_VIDEODRIVER, as the window tests do), it is what was wanted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not set.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        Log::Warning("No display (SDL found only its {} video driver): running headless", driver);
        // Balances the SDL_InitSubSystem above, as the other failure path does; once the backend
        // exists, its destructor does this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Makes SDL send mouse events for touches as well, which is why Poll handles no finger events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Warning("The window could not be opened ({}): running headless", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StopTextInput();  // text input starts only when a field is being edited
    // From here the backend owns the window and the video subsystem.
    return std::make_unique<SdlPlatform>(window, settings);
}

}  // namespace engine
