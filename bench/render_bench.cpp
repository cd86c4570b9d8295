// Drawing cost with the software renderer onto a 1080 x 1920 surface: 2,000 world sprites (bodies
// and faces of 50 x 50 pixels, a quarter of them rotated: about 2.4 screens of overdraw) and 200
// user-interface elements (panels, buttons with labels, icons, labels) per frame, with the draw
// calls and quads of a frame reported as counters.
#include <benchmark/benchmark.h>

#include <string>

#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kUiElements = 200;

void BuildWorld(int sprites) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 9.6f;
    const auto& art = content::GameArt::Get();
    for (int i = 0; i < sprites; ++i) {
        const auto& colour = content::kPieceColors[i % content::kPieceColors.size()];
        GameObject* go = GameObject::Create("Sprite" + std::to_string(i));
        go->transform().SetPosition({-5 + (i * 37 % 100) / 10.0f, -9 + (i * 53 % 180) / 10.0f, 0});
        go->transform().SetLocalScale({0.5f, 0.5f, 1});
        if (i % 4 == 0) go->transform().SetRotation(static_cast<float>(i % 90));
        auto* r = go->AddComponent<SpriteRenderer>();
        bool face = i % 2 == 1;
        r->sprite = art.Sprite((face ? "Face/" : "Body/") + std::string(colour.name));
        r->sortingOrder = face ? 1 : 0;
    }
}

// 40 rows of five elements: a panel, a button with its label, an icon and a text.
void BuildUi(int elements) {
    const auto& art = content::GameArt::Get();
    GameObject* canvas = CreateCanvas("Canvas");
    for (int i = 0; i < elements; i += 5) {
        float y = 900 - 46.0f * (i / 5);
        Image* panel = CreateImage("Panel", &canvas->transform(), art.Sprite("Panel"));
        panel->rectTransform().SetSizeDelta({1000, 44});
        panel->rectTransform().SetAnchoredPosition({0, y});
        Button* button = CreateButton("Button", &canvas->transform(), "Chơi", art.Sprite("Button"));
        button->rectTransform().SetSizeDelta({200, 40});
        button->rectTransform().SetAnchoredPosition({-350, y});
        Image* icon = CreateImage("Icon", &canvas->transform(), art.Sprite("Coin"));
        icon->rectTransform().SetSizeDelta({40, 40});
        icon->rectTransform().SetAnchoredPosition({-200, y});
        Text* text = CreateText("Text", &canvas->transform(), "Nhận thưởng <b>+250</b>", 30);
        text->rectTransform().SetAnchoredPosition({150, y});
    }
}

void DrawFrame(benchmark::State& state) {
    Screen::Set(1080, 1920, {0, 0, 1080, 1920});
    Runtime rt;
    RenderSystem& render = rt.AddModule(std::make_unique<RenderSystem>());
    render.AddOverlay(&DrawCanvases);
    BuildWorld(static_cast<int>(state.range(0)));
    BuildUi(static_cast<int>(state.range(1)));
    render.Render();  // uploads the atlases and rasterises the glyphs once
    for (auto _ : state) render.Render();
    state.counters["draw_calls"] = render.lastFrame().drawCalls;
    state.counters["quads"] = render.lastFrame().quads;
    state.counters["sprites_drawn"] = render.lastFrame().sprites;
    state.SetLabel(render.backendName());
}

}  // namespace

BENCHMARK(DrawFrame)
    ->Args({kSprites, kUiElements})
    ->Args({0, kUiElements})
    ->Args({kSprites, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
