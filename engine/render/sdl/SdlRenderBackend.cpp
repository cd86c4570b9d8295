#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/WindowRenderer.h"

namespace engine {
namespace {

// Textures may outlive a backend or die before it; their serials wait here until a frame starts.
std::vector<std::uint64_t>& ReleasedSerials() {
    static std::vector<std::uint64_t> released;
    return released;
}

void NoteReleased(std::uint64_t serial) {
    ReleasedSerials().push_back(serial);
}

// SDL 2.26's software renderer mishandles large textured triangles: with a 1024-texel atlas it
// drops or reads out of bounds for ones whose doubled area passes about 1.2 million pixels (a
// panel filling a phone screen), as if the area times a texel coordinate overflowed an int.
// Those triangles are cut in four, halving every edge, until they are well below that.
constexpr double kSoftwareTriangleLimit = 1 << 29;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool FitsSoftwareRasteriser(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            int texels) {
    const double doubledArea =
        std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                 static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
    return doubledArea * texels < kSoftwareTriangleLimit;
}

void AppendFitting(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texels,
                   std::vector<SDL_Vertex>& out) {
    if (FitsSoftwareRasteriser(a, b, c, texels)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendFitting(a, ab, ca, texels, out);
    AppendFitting(ab, b, bc, texels, out);
    AppendFitting(ca, bc, c, texels, out);
    AppendFitting(ab, bc, ca, texels, out);
}

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

SDL_Rect ToSdl(const Rect& clip) {
    return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
            static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
}

// A batch's clip within the rectangle being redrawn; empty when they do not meet.
SDL_Rect ClipWithin(const std::optional<Rect>& clip, const SDL_Rect& area) {
    if (!clip) return area;
    const SDL_Rect own = ToSdl(*clip);
    SDL_Rect both{};
    return SDL_IntersectRect(&own, &area, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

// The SDL2 renderer backend: the window's renderer (see WindowRenderer.h), or headless a
// software renderer drawing onto a surface of the screen's size. Textures are uploaded on first
// use and again after they changed. In a window drawn in software the surface keeps the last
// frame, so only the rectangles whose quads changed are redrawn and shown.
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

    void CreateWindowRenderer();
    void CreateHeadlessTarget(int width, int height);
    void ReleaseRenderer();
    void Clear(const SDL_Rect* area);
    // Every batch, each clipped to its own clip and to area (nullptr: the whole screen).
    void DrawBatches(const DrawList& list, const SDL_Rect* area);
    bool RedrawsChanges() const { return window_ && software_; }
    static int OnWindowEvent(void* self, SDL_Event* event);
    SDL_Texture* Upload(const Texture& texture);
    void FreeReleasedTextures();
    // The batch's triangles, cut where the software rasteriser would drop them.
    // culled_ = the quads (six indices each) whose bounds meet the area; whole quads, so the
    // software renderer sees the same pairs of triangles as in a whole redraw.
    void KeepQuadsMeeting(const SDL_Rect& area, const SDL_Vertex* vertices, const int* indices,
                          int indexCount);
    void DrawSoftwareFitting(SDL_Texture* texture, int texels, const SDL_Vertex* vertices,
                             const int* indices, int indexCount);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    Color clear_;
    bool scaled_ = false;  // the window's pixels differ from the screen's
    FrameDamage damage_;
    const Damage* frameDamage_ = nullptr;  // this frame's, when redrawing changes only
    bool showWhole_ = true;                // the window lost its pixels: show the whole surface
    std::vector<SDL_Vertex> fitted_;
    std::vector<int> culled_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
};

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Window* window) : window_(window) {
    Texture::OnDestroyed(&NoteReleased);
    if (!window_) return;
    CreateWindowRenderer();
    if (!renderer_) {
        Log::Error("Cannot create a renderer for the window: {}", SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (RedrawsChanges()) SDL_AddEventWatch(&SdlRenderBackend::OnWindowEvent, this);
    Log::Trace("Drawing with the {} renderer", name());
}

void SdlRenderBackend::CreateWindowRenderer() {
    switch (ChooseWindowRenderer(SDL_GetHint(SDL_HINT_RENDER_DRIVER), GraphicsDevicePresent())) {
        case WindowRenderer::Software:
            // SDL would otherwise back the window's surface with a GL texture, loading GL after
            // all; a user's SDL_FRAMEBUFFER_ACCELERATION still wins over this.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            return;
        case WindowRenderer::AsHinted:
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
            return;
        case WindowRenderer::Accelerated:
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (renderer_) return;
            Log::Warning("No accelerated renderer ({}); drawing in software.", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            return;
    }
}

int SdlRenderBackend::OnWindowEvent(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    const Uint8 what = event->window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) {
        auto* backend = static_cast<SdlRenderBackend*>(self);
        backend->damage_.Invalidate();
        backend->showWhole_ = true;
    }
    return 0;
}

SdlRenderBackend::~SdlRenderBackend() {
    if (RedrawsChanges()) SDL_DelEventWatch(&SdlRenderBackend::OnWindowEvent, this);
    ReleaseRenderer();
    Texture::OnDestroyed(nullptr);
    ReleasedSerials().clear();
}

void SdlRenderBackend::ReleaseRenderer() {
    textures_.clear();  // destroyed with their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SdlRenderBackend::CreateHeadlessTarget(int width, int height) {
    ReleaseRenderer();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    software_ = true;
    if (!renderer_) Log::Error("Cannot create the headless renderer: {}", SDL_GetError());
}

std::string SdlRenderBackend::name() const {
    if (!renderer_) return "none";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return std::string(window_ ? "window/" : "headless/") + info.name;
}

void SdlRenderBackend::FreeReleasedTextures() {
    for (std::uint64_t serial : ReleasedSerials()) {
        auto it = textures_.find(serial);
        if (it == textures_.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    ReleasedSerials().clear();
}

void SdlRenderBackend::BeginFrame(int width, int height, Color clear) {
    if (!window_ && (!surface_ || surface_->w != width || surface_->h != height))
        CreateHeadlessTarget(width, height);
    if (!renderer_) return;
    FreeReleasedTextures();
    clear_ = clear;
    frameDamage_ = nullptr;
    if (window_) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        SDL_RenderSetScale(renderer_, static_cast<float>(outW) / width,
                           static_cast<float>(outH) / height);
        scaled_ = outW != width || outH != height;
    }
    // Redrawing changes only waits for the frame's list to know what to clear.
    if (!RedrawsChanges()) Clear(nullptr);
}

void SdlRenderBackend::Clear(const SDL_Rect* area) {
    SDL_RenderSetClipRect(renderer_, area);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clear_.r * 255),
                           static_cast<Uint8>(clear_.g * 255), static_cast<Uint8>(clear_.b * 255),
                           255);
    if (!area) {
        SDL_RenderClear(renderer_);
        return;
    }
    // SDL_RenderClear ignores the clip: the rectangle is filled, replacing what was there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, area);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    auto it = textures_.find(texture.serial());
    if (it != textures_.end() && it->second.version == texture.version()) return it->second.texture;
    SDL_Texture* sdlTexture = it != textures_.end() ? it->second.texture : nullptr;
    if (!sdlTexture) {
        sdlTexture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
        if (!sdlTexture) {
            Log::Error("Cannot create texture '{}': {}", texture.name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(sdlTexture, nullptr, texture.pixels().data(),
                      texture.width() * static_cast<int>(sizeof(Pixel)));
    textures_[texture.serial()] = {sdlTexture, texture.version()};
    return sdlTexture;
}

void SdlRenderBackend::Draw(const DrawList& list) {
    if (!renderer_) return;
    if (!RedrawsChanges()) {
        DrawBatches(list, nullptr);
        return;
    }
    if (scaled_) damage_.Invalidate();
    frameDamage_ = &damage_.Update(list, clear_);
    if (frameDamage_->whole) {
        Clear(nullptr);
        DrawBatches(list, nullptr);
        return;
    }
    for (const PixelRect& r : frameDamage_->rects) {
        const SDL_Rect area = ToSdl(r);
        Clear(&area);
        DrawBatches(list, &area);
    }
}

void SdlRenderBackend::DrawBatches(const DrawList& list, const SDL_Rect* area) {
    // Flat-colour geometry blends by the renderer's draw mode, textured by the texture's.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int vertexCount = static_cast<int>(list.vertices().size());
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        if (area) {
            const SDL_Rect clip = ClipWithin(batch.clip, *area);
            if (SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else if (batch.clip) {
            const SDL_Rect clip = ToSdl(*batch.clip);
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        const int* indices = list.indices().data() + batch.firstIndex;
        int indexCount = static_cast<int>(batch.indexCount);
        if (area) {
            KeepQuadsMeeting(*area, vertices, indices, indexCount);
            if (culled_.empty()) continue;
            indices = culled_.data();
            indexCount = static_cast<int>(culled_.size());
        }
        if (software_ && texture) {
            DrawSoftwareFitting(texture, std::max(batch.texture->width(), batch.texture->height()),
                                vertices, indices, indexCount);
        } else {
            SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::KeepQuadsMeeting(const SDL_Rect& area, const SDL_Vertex* vertices,
                                        const int* indices, int indexCount) {
    culled_.clear();
    const float left = static_cast<float>(area.x), right = static_cast<float>(area.x + area.w);
    const float top = static_cast<float>(area.y), bottom = static_cast<float>(area.y + area.h);
    for (int i = 0; i + 5 < indexCount; i += 6) {
        const SDL_FPoint& first = vertices[indices[i]].position;
        float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
        for (int k = i + 1; k < i + 6; ++k) {
            const SDL_FPoint& p = vertices[indices[k]].position;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        if (x1 < left || x0 > right || y1 < top || y0 > bottom) continue;
        culled_.insert(culled_.end(), indices + i, indices + i + 6);
    }
}

void SdlRenderBackend::DrawSoftwareFitting(SDL_Texture* texture, int texels,
                                           const SDL_Vertex* vertices, const int* indices,
                                           int indexCount) {
    fitted_.clear();
    for (int i = 0; i + 2 < indexCount; i += 3)
        AppendFitting(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                      texels, fitted_);
    SDL_RenderGeometry(renderer_, texture, fitted_.data(), static_cast<int>(fitted_.size()),
                       nullptr, 0);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Error("Cannot save screenshot '{}': no renderer.", path);
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot save screenshot '{}': {}", path, SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

void SdlRenderBackend::EndFrame() {
    if (!renderer_ || !window_) return;
    if (!frameDamage_ || frameDamage_->whole || showWhole_) {
        SDL_RenderPresent(renderer_);
        showWhole_ = false;
        return;
    }
    if (frameDamage_->rects.empty()) return;  // the window still shows this frame
    std::vector<SDL_Rect> shown;
    for (const PixelRect& r : frameDamage_->rects) shown.push_back(ToSdl(r));
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
}

std::unique_ptr<RenderBackend> CreateRenderBackend() {
    return std::make_unique<SdlRenderBackend>(sdl::MainWindow());
}

}  // namespace engine
