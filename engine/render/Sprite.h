// A region of a texture drawn as one picture: its size in world units follows from the pixels
// per unit, its pivot (0..1 from the bottom-left) is the point placed at the object's position,
// and its border (pixels kept unstretched at each edge) lets panels grow without blurring corners.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;  // in texture pixels, origin top-left
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    Vec2 pixelSize() const { return region.size(); }
    Vec2 worldSize() const { return region.size() / pixelsPerUnit; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
