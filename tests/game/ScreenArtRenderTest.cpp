// The screens' art drawn headless, through SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/art/GameArt.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// The centre of a panel this tall is one small patch of the atlas stretched ninety-fold: in one
// piece SDL's software renderer drops it or reads past its buffers.
TEST(ScreenArtRender, PanelsFillingAPhoneScreenAreDrawnWhole) {
    Screen::Set(1080, 1920, {0, 0, 1080, 1920});
    Runtime rt;
    RenderSystem& render = rt.AddModule(std::make_unique<RenderSystem>());
    render.AddOverlay(&DrawCanvases);
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    Image* panel = CreateImage("Window", &CreateCanvas("Canvas")->transform(),
                               content::GameArt::Get().Sprite("Panel"));
    panel->rectTransform().SetSizeDelta({960, 1580});

    const std::string path = (std::filesystem::temp_directory_path() /
                              ("screen_panel_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    bool saved = false;
    render.RequestScreenshot(path, [&](bool ok) { saved = ok; });
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(saved);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const auto* centre = static_cast<Uint8*>(shot->pixels) + 960 * shot->pitch + 540 * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 255);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

}  // namespace
