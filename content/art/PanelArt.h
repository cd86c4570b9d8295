// Stretchable pieces for screens: panels, buttons, fields and a soft shadow, each with the
// border (in pixels) that slicing keeps unstretched.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace content {

struct SlicedBitmap {
    engine::Bitmap pixels;
    engine::SpriteBorder border;
};

SlicedBitmap DrawPanel();
// White face over a grey lip: tinting the image colours the face and darkens the lip.
SlicedBitmap DrawButton();
SlicedBitmap DrawField();
SlicedBitmap DrawShadow();
engine::Bitmap DrawCircle(int diameter);
// A white disc fading out towards its rim: a glow behind a picture.
engine::Bitmap DrawHalo(int diameter);
// A white square: flat rectangles drawn from the same atlas batch with everything else.
engine::Bitmap DrawWhite();

}  // namespace content
