/*
 * Lays out the label's text on demand and draws it as textured quads, from back to front:
 * selection, outline rims, glyphs, caret. Draw and preferredSize share the layout kept in cache_,
 * which is rebuilt when the text, style or box differs from the one it was made for.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr Color kSelection = Color::FromBytes(80, 160, 255, 90);
// One over the square root of two, so the diagonal copies lie as far out as the straight ones.
constexpr float kDiagonal = 0.70710678f;
// Copies of each glyph pushed out this far, in units of the outline's width, form its rim.
constexpr Vec2 kRim[] = {{1, 0},
                         {-1, 0},
                         {0, 1},
                         {0, -1},
                         {kDiagonal, kDiagonal},
                         {-kDiagonal, kDiagonal},
                         {kDiagonal, -kDiagonal},
                         {-kDiagonal, -kDiagonal}};
}  // namespace

TextStyle Text::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    // Length of one text unit on the screen. As part of the style, it makes a change of scale lay
    // the text out again.
    s.pixelsPerUnit = LocalToScreen(rectTransform()).xAxis.Length();
    return s;
}

const TextLayout& Text::layout() const {
    TextStyle style = Style();
    Rect box = rectTransform().rect();
    if (!cache_.valid || cache_.text != text || !(cache_.style == style) || cache_.box != box) {
        // Without a font the empty layout is cached too, so Draw has no glyphs to go through.
        cache_.layout = font ? LayOutText(*font, text, style, box) : TextLayout{};
        cache_.text = text;
        cache_.style = style;
        cache_.box = box;
        cache_.valid = true;
    }
    return cache_.layout;
}

Vec2 Text::preferredSize() const {
    if (!font) return {};
    Rect box = rectTransform().rect();
    TextStyle style = Style();
    float height = layout().size.y;
    // Wrapping is turned off only after the height was taken from the wrapped layout. This second
    // layout bypasses the cache and is made on each call.
    style.wrap = false;
    return {LayOutText(*font, text, style, box).size.x, height};
}

void Text::Draw(DrawList& list, float groupAlpha) const {
    const Color base = DrawColor(groupAlpha);
    if (base.a <= 0) return;
    const TextLayout& l = layout();
    LocalToScreen map(rectTransform());
    // A selection needs two caret stops to have a width.
    if (selected && l.caretX.size() > 1) {
        Rect line{l.caretX.front(), l.firstLineTop - l.lineHeight,
                  l.caretX.back() - l.caretX.front(), l.lineHeight};
        list.AddRect(map(line), kSelection.WithAlpha(kSelection.a * base.a));
    }
    // Inside the strokes the copies overlap and their alphas compound: each is faded so that
    // the overlap fades as one layer would, and a fading text does not turn dark.
    const float copyAlpha = 1 - std::pow(1 - base.a, 1.0f / static_cast<float>(std::size(kRim)));
    // At a base alpha of 0.5 the eight copies get about 0.083 each, and all eight stacked come
    // back to 0.5.
    const Color rim = outlineColor.WithAlpha(outlineColor.a * copyAlpha);
    if (outlineWidth > 0 && rim.a > 0) {
        // Every rim first: a neighbour's rim never covers a glyph.
        for (const PlacedGlyph& g : l.glyphs)
            for (Vec2 direction : kRim) {
                Rect box = g.box;
                box.x += direction.x * outlineWidth;
                box.y += direction.y * outlineWidth;
                list.AddQuad(g.texture, map(box), DrawList::RegionUv(g.region), rim);
            }
    }
    for (const PlacedGlyph& g : l.glyphs) {
        // A glyph with a colour of its own still fades with the label, through base.a.
        Color c = g.color ? g.color->WithAlpha(g.color->a * base.a) : base;
        list.AddQuad(g.texture, map(g.box), DrawList::RegionUv(g.region), c);
    }
    // The range check covers -1 as well as an index left over from a longer text.
    if (caretIndex >= 0 && caretIndex < static_cast<int>(l.caretX.size())) {
        // Font size 36 gives a width of 3; below 24 the minimum of 2 holds.
        float width = std::max(2.0f, fontSize / 12);
        Rect caret{l.caretX[caretIndex] - width / 2, l.firstLineTop - l.lineHeight, width,
                   l.lineHeight};
        list.AddRect(map(caret), base);
    }
}

void Text::Describe(nlohmann::json& out) const {
    Graphic::Describe(out);
    out["text"] = text;
    out["fontSize"] = fontSize;
}

}  // namespace engine
