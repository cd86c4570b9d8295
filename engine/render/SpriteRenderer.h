// Draws a sprite at its object's transform in the world, tinted, mirrored on request, ordered by
// sorting order (then farther z first). Its bounds size colliders and cull what is off screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)

public:
    SpriteRef sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in the object's own space (before its scale): what a box collider
    // fitted to the picture covers. Empty without a sprite.
    Rect localBounds() const;
    // The world-space box around the drawn, rotated and scaled sprite.
    Rect bounds() const;

    // The four drawn corners in world space, counter-clockwise from the bottom-left.
    Quad WorldCorners() const;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
