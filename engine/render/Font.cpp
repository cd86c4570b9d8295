#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;

const char* const kFontFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/local/share/fonts",
};

std::string FindFontFile(const std::string& file) {
    for (const char* folder : kFontFolders) {
        std::filesystem::path p = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(p)) return p.string();
    }
    return {};
}

bool EnsureTtf() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error("Cannot start the text renderer: {}", TTF_GetError());
    return false;
}

}  // namespace

struct Font::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

std::shared_ptr<Font> Font::Default() {
    static std::weak_ptr<Font> cached;
    if (auto font = cached.lock()) return font;
    std::string regular = FindFontFile("DejaVuSans.ttf");
    std::string bold = FindFontFile("DejaVuSans-Bold.ttf");
    if (regular.empty())
        Log::Error(
            "Font DejaVuSans.ttf not found in /usr/share/fonts: install the package "
            "fonts-dejavu-core. Text is not drawn.");
    auto font = std::make_shared<Font>(regular, bold.empty() ? regular : bold);
    cached = font;
    return font;
}

Font::Font(std::string regularPath, std::string boldPath)
    : paths_{std::move(regularPath), std::move(boldPath)} {
    loaded_ = !paths_[0].empty() && EnsureTtf() && FaceFor(FontStyle::Normal, 16) != nullptr;
}

Font::~Font() = default;

Font::Face* Font::FaceFor(FontStyle style, int pixelSize) {
    auto key = std::make_pair(style, pixelSize);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second->font ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    const std::string& path = paths_[style == FontStyle::Bold ? 1 : 0];
    if (!path.empty()) {
        face->font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!face->font) Log::Error("Cannot open font '{}': {}", path, TTF_GetError());
    }
    Face* raw = face.get();
    faces_[key] = std::move(face);
    return raw->font ? raw : nullptr;
}

bool Font::HasGlyph(char32_t c) const {
    if (!loaded_) return false;
    auto it = faces_.find({FontStyle::Normal, 16});
    return it != faces_.end() && TTF_GlyphIsProvided32(it->second->font, c) != 0;
}

const Texture* Font::Store(const Bitmap& glyph, Rect& region) {
    if (pages_.empty() || pages_.back().x + glyph.width() + 1 > kPageSize) {
        if (!pages_.empty()) {
            Page& p = pages_.back();
            p.x = 1;
            p.y += p.shelf + 1;
            p.shelf = 0;
        }
        if (pages_.empty() || pages_.back().y + glyph.height() + 1 > kPageSize)
            pages_.push_back({std::make_unique<Texture>("glyphs", Bitmap(kPageSize, kPageSize))});
    }
    Page& page = pages_.back();
    page.texture->Edit([&](Bitmap& pixels) { pixels.Copy(glyph, page.x, page.y); });
    region = {static_cast<float>(page.x), static_cast<float>(page.y),
              static_cast<float>(glyph.width()), static_cast<float>(glyph.height())};
    page.x += glyph.width() + 1;
    page.shelf = std::max(page.shelf, glyph.height());
    return page.texture.get();
}

const Glyph& Font::GetGlyph(char32_t c, FontStyle style, int pixelSize) {
    auto key = std::make_tuple(style, pixelSize, c);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph& glyph = glyphs_[key];
    Face* face = FaceFor(style, pixelSize);
    if (!face || !TTF_GlyphIsProvided32(face->font, c)) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face->font, c, &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = static_cast<float>(advance);
    if (maxX <= minX || maxY <= minY) return glyph;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face->font, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return glyph;
    Bitmap cell(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            cell.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(row[x] >> 24)};
    }
    SDL_FreeSurface(argb);
    // SDL_ttf draws a glyph in a cell as tall as the font, the baseline at the ascent, starting
    // left of the pen when the glyph reaches back (combining marks, "j").
    glyph.texture = Store(cell, glyph.region);
    glyph.offset = {static_cast<float>(std::min(0, minX)), Ascent(style, pixelSize)};
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right, FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    return face ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right)) : 0;
}

float Font::Ascent(FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    return face ? static_cast<float>(TTF_FontAscent(face->font)) : 0;
}

float Font::LineHeight(FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    return face ? static_cast<float>(TTF_FontLineSkip(face->font)) : static_cast<float>(pixelSize);
}

}  // namespace engine
