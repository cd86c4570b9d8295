// A label: UTF-8 text with "\n", optional rich-text tags, wrapped and aligned in its rectangle,
// optionally outlined. Characters the font lacks come from its fallbacks, or show as a box.
// Glyphs are drawn at the screen's resolution.
#pragma once

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text)

public:
    std::string text;
    std::shared_ptr<Font> font = Font::Default();
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // A rim of this colour around every glyph, drawn under the text, so that it reads over a
    // ground of its own colour; its width is in the text's own units, like fontSize (0: none).
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    // Editing: a caret is drawn before this character of the first line (-1: none), or the
    // first line is shown selected.
    int caretIndex = -1;
    bool selected = false;

    Text() { raycastTarget = false; }

    void Draw(DrawList& list, float groupAlpha) const override;
    // The unwrapped width and the height at the current width.
    Vec2 preferredSize() const;
    const TextLayout& layout() const;
    void Describe(nlohmann::json& out) const override;

private:
    TextStyle Style() const;

    struct Cache {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace engine
