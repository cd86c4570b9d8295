// Tweens of user-interface properties: thin adapters over the generic Tween::To, each with the
// component as its target (kill-by-target, safe mode).
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween AnchorPos(RectTransform& rect, Vec2 position, float duration);
Tween AnchorPosX(RectTransform& rect, float x, float duration);
Tween AnchorPosY(RectTransform& rect, float y, float duration);

}  // namespace UiTweens
}  // namespace engine
