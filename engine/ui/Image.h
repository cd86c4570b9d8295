// Draws a sprite, or without one a filled rectangle, in its rectangle: stretched, sliced (corners
// kept at their size, for panels and buttons) or filled horizontally from the left.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)

public:
    enum class Type { Simple, Sliced, Filled };

    SpriteRef sprite;
    Type type = Type::Simple;
    float fillAmount = 1;  // Filled: the shown part, from the left
    bool preserveAspect = false;
    // Sliced: canvas units per border pixel of the sprite.
    float borderScale = 1;

    void Draw(DrawList& list, float groupAlpha) const override;
    // The sprite's size in pixels, or the rectangle's size without one.
    Vec2 preferredSize() const;
    void Describe(nlohmann::json& out) const override;

private:
    void DrawSliced(DrawList& list, const LocalToScreen& map, Rect r, Color c) const;
};

}  // namespace engine
