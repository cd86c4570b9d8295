// Places the glyphs of a (rich) text in a box: lines broken at "\n" and, when wrapping, between
// words; aligned horizontally and vertically. Sizes are in the box's units; glyphs are drawn at
// pixelsPerUnit times the font size so they stay sharp on any screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    float pixelsPerUnit = 1;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const Texture* texture;
    Rect region;                 // texture pixels
    Rect box;                    // in the layout box's units, y up
    std::optional<Color> color;  // from a colour tag; none: the text's own colour
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    Vec2 size;  // of the laid-out text, unwrapped lines at their natural width
    // The pen's x at each character boundary of the first line (one more than its characters)
    // and that line's top, for the caret of single-line input.
    std::vector<float> caretX;
    float firstLineTop = 0;
    float lineHeight = 0;
};

TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, Rect box);

}  // namespace engine
