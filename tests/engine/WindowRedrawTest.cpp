/*
 * Takes screenshots of a small window before and after sprites move, then once more after a forced
 * full redraw, and compares the pixels. The fixture brings up a software window, camera, atlas and
 * canvas overlay; Shot renders one frame to a temporary PNG and Pixels decodes it to plain bytes.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ScopedEnv.h"

using namespace engine;

namespace {

Bitmap Disc(int side, Color c) {
    Bitmap b(side, side);
    const float r = side / 2.0f;
    Painter(b).Fill(Shape::Circle({r, r}, r), c);
    return b;
}

// The screenshot's pixels, as one format whatever the window's.
std::string Pixels(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    EXPECT_NE(loaded, nullptr);
    // EXPECT_NE records the failure but does not stop the function, so null has to be handled here
    // as well.
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    std::string bytes;
    // Rows are copied one by one because the pitch may be longer than width * 3, and padding bytes
    // would spoil the comparison.
    for (int y = 0; y < s->h; ++y)
        bytes.append(static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 3);
    SDL_FreeSurface(s);
    return bytes;
}

// A window drawn in software (the offscreen video driver's, asked for by name: found by itself
// it counts as no display) redraws only what changed; the picture must be the one a whole
// redraw gives.
class WindowRedrawTest : public ::testing::Test {
protected:
    // The body runs after all members exist, so the window, runtime and render system are ready
    // when scene objects are created.
    WindowRedrawTest() {
        platform->Poll();  // the screen takes the window's size
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->backgroundColor = Color::FromBytes(30, 60, 90);
        SpriteOptions twentyPerUnit;
        twentyPerUnit.pixelsPerUnit = 20;
        atlas.Add("Red", Disc(40, Color::Red().WithAlpha(0.8f)), twentyPerUnit);
        atlas.Add("Green", Disc(30, Color::Green()), twentyPerUnit);
        atlas.Build();
        render.AddOverlay(&DrawCanvases);
    }
    // The screen size is shared state that Poll changed to the window's; it is put back for tests
    // that run later in the same process.
    ~WindowRedrawTest() override { Screen::Set(1080, 1920, {0, 0, 1080, 1920}); }

    Transform& Sprite(const char* name, Vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        // The object's name doubles as the atlas key, so it has to be one of the sprites added in
        // the constructor. Several objects may use the same one.
        go->AddComponent<SpriteRenderer>()->sprite = atlas.Find(name);
        return go->transform();
    }
    std::string Shot() {
        // The process id keeps test processes running side by side from writing the same picture.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("window_redraw_" + std::to_string(::getpid()) + ".png"))
                                     .string();
        bool saved = false;
        // The callback writes to a local variable, so it must run before Shot returns; the single
        // frame below is where that is expected.
        render.RequestScreenshot(path, [&](bool ok) { saved = ok; });
        rt.Frame(1.0 / 60);
        EXPECT_TRUE(saved);
        std::string pixels = Pixels(path);
        std::filesystem::remove(path);
        return pixels;
    }

    // Members are initialised in declaration order: the driver variable must be set before the
    // window is created, and the window must exist before the runtime and renderer.
    ScopedEnv videoDriver{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<PlatformBackend> platform =
        PlatformBackend::CreateSdl({"redraw", 200, 160, std::nullopt});
    Runtime rt;
    RenderSystem& render = rt.AddModule(std::make_unique<RenderSystem>());
    SpriteAtlas atlas{"redraw"};
};

TEST_F(WindowRedrawTest, RedrawingWhatChangedGivesTheWholeRedrawsPicture) {
    ASSERT_EQ(render.backendName(), "window/software");
    Transform& mover = Sprite("Red", {-2, 0, 0});
    Transform& spinner = Sprite("Green", {1, 1, -1});
    Sprite("Red", {3, -2, 0});
    GameObject* canvas = CreateCanvas("Canvas");
    // Translucent layers show a region that is blended again without being cleared first: white at
    // 0.25 turns a channel of 60 into about 109, and a second pass into about 145.
    CreateImage("Veil", &canvas->transform(), nullptr, Color::White().WithAlpha(0.25f));
    const std::string first = Shot();

    mover.SetPosition({-1, 0.5f, 0});
    spinner.SetRotation(30);
    // The sprites' old places must be repaired as well as their new ones drawn; a trail left
    // behind would differ from the whole redraw below.
    const std::string changed = Shot();
    EXPECT_NE(changed, first);

    // The window loses its pixels and says so: the next frame is redrawn whole.
    SDL_Surface* surface = SDL_GetWindowSurface(sdl::MainWindow());
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(sdl::MainWindow());
    SDL_PushEvent(&exposed);
    // Nothing in the scene has moved since the last shot. Pixels left black by the fill would make
    // this one differ, so equality needs both a full redraw and a correct partial one before it.
    EXPECT_EQ(Shot(), changed);
}

}  // namespace
