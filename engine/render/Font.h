// A font family (regular and bold TrueType files) rasterised on demand: each glyph is drawn once
// per style and pixel size into shared atlas pages, so text batches like sprites. Characters the
// family lacks come from fallback fonts asked in order (CJK, emoji), opened only when first
// needed; a character that no font draws shows as a hollow box, never as nothing.
// Glyph metrics are in pixels, y up from the baseline.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class FontStyle { Normal, Bold };

struct Glyph {
    const Texture* texture = nullptr;  // nullptr: nothing to draw (space, control character)
    Rect region;                       // texture pixels, origin top-left
    Vec2 offset;                       // the region's top-left corner from the pen on the baseline
    float advance = 0;
};

class Font {
public:
    // DejaVu Sans, with WenQuanYi Micro Hei (CJK) and Symbola (emoji, symbols) behind it, looked
    // up in the usual font folders; logs a clear error once when the main font is missing.
    static std::shared_ptr<Font> Default();

    Font(std::string regularPath, std::string boldPath, std::vector<std::string> fallbacks = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return loaded_; }
    // Whether the family or one of its fallbacks draws the character.
    bool HasGlyph(char32_t c);
    const Glyph& GetGlyph(char32_t c, FontStyle style, int pixelSize);
    float Kerning(char32_t left, char32_t right, FontStyle style, int pixelSize);
    float Ascent(FontStyle style, int pixelSize);
    float LineHeight(FontStyle style, int pixelSize);

private:
    struct Face;
    struct Page {
        std::unique_ptr<Texture> texture;
        int x = 1, y = 1, shelf = 0;
    };

    // File 0 is the regular font, 1 the bold one, then the fallbacks (made bold by the renderer).
    Face* FaceOf(std::size_t file, FontStyle style, int pixelSize);
    Face* FaceFor(FontStyle style, int pixelSize);
    // The first face, the family's own first, that draws the character; none when no font does.
    Face* FaceDrawing(char32_t c, FontStyle style, int pixelSize);
    void Render(Face& face, char32_t c, Glyph& glyph);
    const Glyph& MissingBox(FontStyle style, int pixelSize);
    const Texture* Store(const Bitmap& glyph, Rect& region);

    std::vector<std::string> paths_;
    bool loaded_ = false;
    std::map<std::tuple<std::size_t, FontStyle, int>, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<FontStyle, int, char32_t>, Glyph> glyphs_;
    std::map<std::pair<FontStyle, int>, Glyph> boxes_;
    std::vector<Page> pages_;
};

}  // namespace engine
