// A font family (regular and bold TrueType files) rasterised on demand: each glyph is drawn once
// per style and pixel size into shared atlas pages, so text batches like sprites.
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
    const Texture* texture = nullptr;  // nullptr: nothing to draw (space, or not in the font)
    Rect region;                       // texture pixels, origin top-left
    Vec2 offset;                       // the region's top-left corner from the pen on the baseline
    float advance = 0;
};

class Font {
public:
    // DejaVu Sans, looked up in the usual font folders; logs a clear error once when missing.
    static std::shared_ptr<Font> Default();

    Font(std::string regularPath, std::string boldPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return loaded_; }
    // Characters the font lacks (emoji) have no glyph and no advance: they are skipped.
    bool HasGlyph(char32_t c) const;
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

    Face* FaceFor(FontStyle style, int pixelSize);
    const Texture* Store(const Bitmap& glyph, Rect& region);

    std::string paths_[2];
    bool loaded_ = false;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<FontStyle, int, char32_t>, Glyph> glyphs_;
    std::vector<Page> pages_;
};

}  // namespace engine
