/*
 * Turns text into placed glyphs in stages: it is split into styled characters, each is measured,
 * the widths decide the line breaks, and the lines are then aligned and their glyphs placed.
 * Measuring must come before breaking, because the breaker only sums advances. Glyphs are fetched
 * at pixel size and their metrics divided by the same scale, which keeps the layout in box units.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

struct Char {
    char32_t code;
    std::optional<Color> color;
    FontStyle style;
    float advance = 0;  // in box units, kerning with the previous character included
};

struct Line {
    std::size_t begin, end;  // characters, the breaking space or newline excluded
    float width;             // trailing spaces excluded
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

std::vector<Char> Characters(std::string_view text, const TextStyle& style) {
    std::vector<Char> chars;
    auto add = [&](std::string_view s, std::optional<Color> color, FontStyle fontStyle) {
        for (char32_t c : DecodeUtf8(s)) chars.push_back({c, color, fontStyle});
    };
    if (style.richText) {
        for (const TextSpan& span : ParseRichText(text, style.fontStyle == FontStyle::Bold))
            add(span.text, span.color, span.bold ? FontStyle::Bold : FontStyle::Normal);
    } else {
        add(text, std::nullopt, style.fontStyle);
    }
    return chars;
}

// Greedy: a line grows until it is too wide, then ends at its latest space. A word with no space
// before it on the line is left to overflow.
std::vector<Line> BreakLines(const std::vector<Char>& chars, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    // The extra pass past the last character closes the final line, so empty text still yields one
    // empty line.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i].code == U'\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (IsSpace(chars[i].code)) {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += chars[i].advance;
        // The tolerance keeps rounding from wrapping text whose box is just as wide as itself. A
        // space at the line's start is no break point, since it would leave an empty line.
        if (wrap && width > maxWidth + 0.01f && lastSpace != SIZE_MAX && lastSpace > begin) {
            lines.push_back({begin, lastSpace, widthAtSpace});
            begin = lastSpace + 1;
            width = 0;
            // What follows the space already belongs to the new line, so its width is summed
            // afresh.
            for (std::size_t k = begin; k <= i; ++k) width += chars[k].advance;
            lastSpace = SIZE_MAX;
        }
    }
    // Trailing spaces take no room when aligning (but keep their caret positions).
    for (Line& line : lines)
        for (std::size_t i = line.end; i > line.begin && IsSpace(chars[i - 1].code); --i)
            line.width -= chars[i - 1].advance;
    return lines;
}

float AlignFactor(TextAnchor a, bool horizontal) {
    int i = static_cast<int>(a);
    // Relies on the row by row order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 gives factor 1
    // across and 5 / 3 = 1 gives 0.5 down.
    int along = horizontal ? i % 3 : i / 3;  // 0 left/upper, 1 centre, 2 right/lower
    return along * 0.5f;
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Rect box) {
    TextLayout out;
    if (!font.loaded()) return out;
    // The lower limit keeps the divisions by scale finite.
    const float scale = std::max(style.pixelsPerUnit, 0.01f);
    // Font size 36 at scale 1.5 asks for 54 pixel glyphs.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));

    std::vector<Char> chars = Characters(text, style);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Char& c = chars[i];
        if (c.code == U'\n') continue;
        c.advance = font.GetGlyph(c.code, c.style, pixelSize).advance / scale;
        if (i > 0 && chars[i - 1].style == c.style && c.advance > 0)
            c.advance += font.Kerning(chars[i - 1].code, c.code, c.style, pixelSize) / scale;
    }
    std::vector<Line> lines = BreakLines(chars, box.width, style.wrap);

    const float lineHeight =
        font.LineHeight(style.fontStyle, pixelSize) / scale * style.lineSpacing;
    const float ascent = font.Ascent(style.fontStyle, pixelSize) / scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    out.lineCount = static_cast<int>(lines.size());
    out.size.y = blockHeight;
    out.lineHeight = lineHeight;

    // With y up, a centred block 40 high in a box 100 high starts 30 below the top; a block taller
    // than the box spills out equally above and below.
    const float top = box.yMax() - (box.height - blockHeight) * AlignFactor(style.alignment, false);
    out.firstLineTop = top;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        out.size.x = std::max(out.size.x, line.width);
        float pen = box.x + (box.width - line.width) * AlignFactor(style.alignment, true);
        const float baseline = top - ascent - lineHeight * static_cast<float>(li);
        if (li == 0) out.caretX.push_back(pen);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            const Glyph& g = font.GetGlyph(c.code, c.style, pixelSize);
            // The stored advance includes kerning, so taking off the glyph's own advance recovers
            // it; it must move the pen before the glyph is placed.
            float kerning = c.advance - g.advance / scale;
            pen += kerning;
            if (g.texture) {
                Rect r{pen + g.offset.x / scale,
                       baseline + g.offset.y / scale - g.region.height / scale,
                       g.region.width / scale, g.region.height / scale};
                out.glyphs.push_back({g.texture, g.region, r, c.color});
            }
            pen += g.advance / scale;
            if (li == 0) out.caretX.push_back(pen);
        }
    }
    return out;
}

}  // namespace engine
