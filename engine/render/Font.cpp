/*
 * Finds font files, rasterises characters on demand and packs them into shared texture pages.
 * GetGlyph is the centre: it looks in the cache, asks FaceDrawing which file can draw the
 * character, and has Render rasterise it and Store place it on a page; a character that no file
 * covers gets the box from MissingBox. Faces, glyphs and boxes are each cached by style and pixel
 * size, failures included, so a missing font or character costs its search only once. Kerning,
 * ascent and line height come from the style's own face, not from a fallback.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
// Each glyph's region takes in the clear texel left all round it on its page: SDL's software
// renderer does not sample a quad's last row and column of texels, where an underscore at a
// small size has all its ink.
constexpr int kClearRim = 1;

const char* const kFontRoots[] = {"/usr/share/fonts/truetype", "/usr/share/fonts",
                                  "/usr/share/fonts/TTF", "/usr/local/share/fonts"};

// A font file in its package's folder under the usual roots, or right under a root.
std::string FindFontFile(const std::string& folder, const std::string& file) {
    // Within each root the package folder is tried before the root itself, and the first hit wins.
    // An empty result means not found.
    for (const char* root : kFontRoots)
        for (const std::filesystem::path& p :
             {std::filesystem::path(root) / folder / file, std::filesystem::path(root) / file})
            if (std::filesystem::exists(p)) return p.string();
    return {};
}

bool EnsureTtf() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error("Cannot start the text renderer: {}", TTF_GetError());
    return false;
}

// Characters that draw nothing in any font: controls, joiners, direction marks, variation
// selectors and tags (Unicode's default-ignorable code points). No box stands in for them.
bool DrawsNothing(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // Both ends are included, so a single character has the same first and last.
    static constexpr Range kRanges[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
        {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

}  // namespace

// Owns one opened font at one size and closes it. A null font records that opening failed or that
// there was no path.
struct Font::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

std::shared_ptr<Font> Font::Default() {
    // A weak reference: users share one Font while somebody holds it, and the cache alone does not
    // keep it alive. After the last holder lets go, the next call searches the files again.
    static std::weak_ptr<Font> cached;
    if (auto font = cached.lock()) return font;
    std::string regular = FindFontFile("dejavu", "DejaVuSans.ttf");
    std::string bold = FindFontFile("dejavu", "DejaVuSans-Bold.ttf");
    if (regular.empty())
        Log::Error(
            "Font DejaVuSans.ttf not found in /usr/share/fonts: install the package "
            "fonts-dejavu-core. Text is not drawn.");
    struct Fallback {
        const char* folder;
        const char* file;
        const char* package;
    };
    std::vector<std::string> fallbacks;
    for (const Fallback& f : {Fallback{"wqy", "wqy-microhei.ttc", "fonts-wqy-microhei"},
                              Fallback{"ancient-scripts", "Symbola_hint.ttf", "fonts-symbola"}}) {
        // A fallback that was not found still goes in, as an empty path that FaceDrawing skips.
        fallbacks.push_back(FindFontFile(f.folder, f.file));
        if (fallbacks.back().empty())
            Log::Warning(
                "Font {} not found: install the package {}; what it covers shows as boxes.", f.file,
                f.package);
    }
    auto font =
        std::make_shared<Font>(regular, bold.empty() ? regular : bold, std::move(fallbacks));
    cached = font;
    return font;
}

Font::Font(std::string regularPath, std::string boldPath, std::vector<std::string> fallbacks)
    : paths_{std::move(regularPath), std::move(boldPath)} {
    // The order matters: index 0 is regular, 1 is bold, and from 2 on come the fallbacks in order
    // of preference. FaceFor, FaceOf and FaceDrawing all count on it.
    for (std::string& path : fallbacks) paths_.push_back(std::move(path));
    // Runs after paths_ is filled, as FaceFor reads it. Opening the regular face once is the test
    // of whether the font is usable at all.
    loaded_ = !paths_[0].empty() && EnsureTtf() && FaceFor(FontStyle::Normal, 16) != nullptr;
}

// Defined here because faces_ owns Face objects, and destroying them needs the full type, which
// only this source file has.
Font::~Font() = default;

Font::Face* Font::FaceOf(std::size_t file, FontStyle style, int pixelSize) {
    auto key = std::make_tuple(file, style, pixelSize);
    auto it = faces_.find(key);
    // An entry without a font is an earlier failure: it returns nullptr at once instead of opening
    // the file and logging the error again for each character.
    if (it != faces_.end()) return it->second->font ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    const std::string& path = paths_[file];
    if (!path.empty()) {
        face->font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!face->font)
            Log::Error("Cannot open font '{}': {}", path, TTF_GetError());
        else if (file > 1 && style == FontStyle::Bold)
            TTF_SetFontStyle(face->font, TTF_STYLE_BOLD);
    }
    Face* raw = face.get();
    faces_[key] = std::move(face);
    return raw->font ? raw : nullptr;
}

Font::Face* Font::FaceFor(FontStyle style, int pixelSize) {
    return FaceOf(style == FontStyle::Bold ? 1 : 0, style, pixelSize);
}

Font::Face* Font::FaceDrawing(char32_t c, FontStyle style, int pixelSize) {
    Face* own = FaceFor(style, pixelSize);
    if (!own) return nullptr;
    // Asked before DrawsNothing, so a font that does provide such a character still decides how it
    // looks.
    if (TTF_GlyphIsProvided32(own->font, c)) return own;
    // Returns the same nullptr as for a character no file covers; GetGlyph tells the two apart by
    // calling DrawsNothing itself.
    if (DrawsNothing(c)) return nullptr;
    for (std::size_t file = 2; file < paths_.size(); ++file) {
        if (paths_[file].empty()) continue;
        Face* face = FaceOf(file, style, pixelSize);
        if (face && TTF_GlyphIsProvided32(face->font, c)) return face;
    }
    return nullptr;
}

bool Font::HasGlyph(char32_t c) {
    return loaded_ && FaceDrawing(c, FontStyle::Normal, 16) != nullptr;
}

// Packs glyphs left to right on shelves, each shelf as tall as its tallest glyph, with one clear
// texel between neighbours. A 10x20 glyph at (1, 1) gets the region (0, 0, 12, 22) and moves x to
// 12; the next region starts at 11, so the two share the clear column between them.
const Texture* Font::Store(const Bitmap& glyph, Rect& region) {
    if (pages_.empty() || pages_.back().x + glyph.width() + 1 > kPageSize) {
        if (!pages_.empty()) {
            // The row is full: start a new shelf below the tallest glyph of this one. If that no
            // longer fits the page's height, the check below opens a new page.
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
    region = {static_cast<float>(page.x - kClearRim), static_cast<float>(page.y - kClearRim),
              static_cast<float>(glyph.width() + 2 * kClearRim),
              static_cast<float>(glyph.height() + 2 * kClearRim)};
    page.x += glyph.width() + 1;
    page.shelf = std::max(page.shelf, glyph.height());
    // The texture is held by its own pointer, so this address stays valid when more pages are
    // added.
    return page.texture.get();
}

const Glyph& Font::GetGlyph(char32_t c, FontStyle style, int pixelSize) {
    auto key = std::make_tuple(style, pixelSize, c);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // The entry exists before anything is drawn. A character that draws nothing, or a font that
    // did not load, leaves it at its defaults, and later calls find it in the cache.
    Glyph& glyph = glyphs_[key];
    if (Face* face = FaceDrawing(c, style, pixelSize)) {
        Render(*face, c, glyph);
    } else if (loaded_ && !DrawsNothing(c)) {
        // Copies the box's placement, not its pixels: all missing characters of a style and size
        // show the same region of a page.
        glyph = MissingBox(style, pixelSize);
    }
    return glyph;
}

void Font::Render(Face& face, char32_t c, Glyph& glyph) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face.font, c, &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = static_cast<float>(advance);
    // No ink, as for a space: the glyph keeps its advance and gets no texture. The failure returns
    // below leave it in the same state.
    if (maxX <= minX || maxY <= minY) return;

    // Rendered in white, with the shape held in alpha alone, so that a tint can give the text its
    // colour.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // Converted to a known layout, so that the top byte of each 32-bit pixel is alpha in the loop
    // below.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    Bitmap cell(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row can be longer than its
        // visible pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            cell.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(row[x] >> 24)};
    }
    SDL_FreeSurface(argb);
    // SDL_ttf draws a glyph in a cell as tall as its font, the baseline at that font's ascent,
    // starting left of the pen when the glyph reaches back (combining marks, "j").
    glyph.texture = Store(cell, glyph.region);
    // Both parts allow for the clear rim round the cell: minX of -2 gives -3, and 3 gives -1. The
    // ascent is that of the face that drew the glyph, so a fallback glyph lands on the same
    // baseline as its neighbours.
    glyph.offset = {static_cast<float>(std::min(0, minX) - kClearRim),
                    static_cast<float>(TTF_FontAscent(face.font) + kClearRim)};
}

// A hollow box standing on the baseline, about as wide as a letter; one per style and size.
const Glyph& Font::MissingBox(FontStyle style, int pixelSize) {
    auto [it, made] = boxes_.try_emplace({style, pixelSize});
    Glyph& box = it->second;
    if (!made) return box;
    const float px = static_cast<float>(pixelSize);
    // The minimums keep the box hollow at tiny sizes: 4 pixels gives 3x4 with a stroke of 1. At 16
    // it is 8x11, with a stroke of 1, or 2 in bold.
    const int width = std::max(3, static_cast<int>(std::lround(px * 0.5f)));
    const int height = std::max(4, static_cast<int>(std::lround(px * 0.7f)));
    const int stroke =
        std::max(1, static_cast<int>(std::lround(px * (style == FontStyle::Bold ? 0.1f : 0.07f))));
    Bitmap cell(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke)
                cell.at(x, y) = {255, 255, 255, 255};
    const float margin = std::max(1.0f, std::round(px * 0.08f));
    box.texture = Store(cell, box.region);
    box.offset = {margin - kClearRim, static_cast<float>(height + kClearRim)};
    // The margin is counted on both sides, so boxes in a row do not touch: at size 16, 8 + 2 * 1 =
    // 10.
    box.advance = static_cast<float>(width) + 2 * margin;
    return box;
}

float Font::Kerning(char32_t left, char32_t right, FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    // Both characters are looked up in the style's own face, even when a fallback draws one of
    // them.
    return face ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right)) : 0;
}

float Font::Ascent(FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    return face ? static_cast<float>(TTF_FontAscent(face->font)) : 0;
}

float Font::LineHeight(FontStyle style, int pixelSize) {
    Face* face = FaceFor(style, pixelSize);
    // Without a face the pixel size stands in, so lines of text still take up height.
    return face ? static_cast<float>(TTF_FontLineSkip(face->font)) : static_cast<float>(pixelSize);
}

}  // namespace engine
