// The base of everything a canvas draws (images, labels): a colour that tweens can drive, a tint
// that the owning control sets for its state (pressed, disabled), and whether the pointer hits it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// Maps the rectangle's own space to the screen with one affine step.
struct LocalToScreen {
    Vec2 origin, xAxis, yAxis;
    explicit LocalToScreen(const RectTransform& rect);
    Vec2 operator()(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Quad operator()(const Rect& r) const {
        Quad q = DrawList::RectCorners(r);
        for (Vec2& v : q) v = (*this)(v);
        return q;
    }
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by the control the graphic shows (pressed, disabled); multiplies the colour.
    Color stateTint = Color::White();

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // Draws with the colour, the tint and the enclosing groups' alpha multiplied in.
    virtual void Draw(DrawList& list, float groupAlpha) const = 0;
    // Whether a screen point hits it; the rectangle unless a subclass knows better.
    virtual bool Raycast(Vec2 screen) const;

    void Describe(nlohmann::json& out) const override;

protected:
    Color DrawColor(float groupAlpha) const {
        Color c = color * stateTint;
        c.a *= groupAlpha;
        return c;
    }
};

}  // namespace engine
