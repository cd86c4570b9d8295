// The building blocks of the race screens, in the game's look (flat, bright, rounded): labels,
// coloured buttons with an icon, round icon buttons, and placing rectangles by a corner.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content::screens {

engine::SpriteRef Art(const std::string& name);
engine::Color PieceColorNamed(std::string_view name);

// Places a rectangle of the given size with its pivot at one point of the parent: anchor and
// pivot are the same fraction (0 left or bottom, 0.5 centre, 1 right or top), offset from there.
engine::RectTransform& Place(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 offset = {});
// Fills the parent, inset on every side (negative: grows past it).
engine::RectTransform& Fill(engine::RectTransform& rect, float inset = 0);

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    float size, engine::Color color, bool bold = false,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A wide button tinted in a colour, with a bold white label and optionally an icon at its left.
engine::Button* ColouredButton(const std::string& name, engine::Transform* parent,
                               const std::string& label, engine::Color color, engine::Vec2 size,
                               const std::string& icon = "");
// A square button showing one white icon.
engine::Button* IconButton(const std::string& name, engine::Transform* parent,
                           const std::string& icon, engine::Color color, float size);
// The coin balance at the top left of a screen's safe area: a pill holding the coin and a label
// with this name.
struct CoinDisplay {
    engine::Image* pill;
    engine::Image* icon;
    engine::Text* coins;
};
CoinDisplay BuildCoinDisplay(engine::Transform* safeArea, const std::string& labelName);
// A decorative picture that never takes pointer hits.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpriteRef sprite,
                       engine::Color color = engine::Color::White());

}  // namespace content::screens
