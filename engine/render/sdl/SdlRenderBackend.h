// The SDL2 renderer backend: the window's accelerated renderer (software if none is available),
// or headless a software renderer drawing onto a surface of the screen's size. Textures are
// uploaded on first use and again after they changed.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture;

class SdlRenderBackend : public RenderBackend {
public:
    // window nullptr: headless.
    explicit SdlRenderBackend(SDL_Window* window);
    ~SdlRenderBackend() override;

    void BeginFrame(int width, int height, Color clear) override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    void EndFrame() override;
    std::string name() const override;

private:
    struct Uploaded {
        SDL_Texture* texture;
        std::uint64_t version;
    };

    void CreateHeadlessTarget(int width, int height);
    void ReleaseRenderer();
    SDL_Texture* Upload(const Texture& texture);
    void FreeReleasedTextures();

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
};

}  // namespace engine
