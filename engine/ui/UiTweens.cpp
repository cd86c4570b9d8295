/*
 * Each function gives Tween::To a getter, a setter, an end value and a duration. The lambdas hold
 * the component by reference, so they must not run after it is destroyed; passing it as the target
 * ties the tween to it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tween::To(
        &group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
        duration);
}

// Writes alpha alone, so the red, green and blue set elsewhere stay.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Tween::To(
        &graphic, [&graphic] { return graphic.color.a; },
        [&graphic](float a) { graphic.color.a = a; }, alpha, duration);
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween ColorTo(Graphic& graphic, Color color, float duration) {
    return Tween::To(
        &graphic, [&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; },
        color, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return Tween::To(
        &image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; },
        amount, duration);
}

Tween AnchorPos(RectTransform& rect, Vec2 position, float duration) {
    return Tween::To(
        &rect, [&rect] { return rect.anchoredPosition(); },
        [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, position, duration);
}

Tween AnchorPosX(RectTransform& rect, float x, float duration) {
    return Tween::To(
        &rect, [&rect] { return rect.anchoredPosition().x; },
        [&rect](float v) {
            // The other axis is read afresh at each step, so an X and a Y tween can run on one
            // rect together.
            rect.SetAnchoredPosition({v, rect.anchoredPosition().y});
        },
        x, duration);
}

Tween AnchorPosY(RectTransform& rect, float y, float duration) {
    return Tween::To(
        &rect, [&rect] { return rect.anchoredPosition().y; },
        [&rect](float v) {
            rect.SetAnchoredPosition({rect.anchoredPosition().x, v});
        },
        y, duration);
}

}  // namespace engine::UiTweens
