/*
 * Builds both directions of the pop from one helper, so the fade and the scale share their update
 * mode and their link. Opening first forces the closed pose, while closing sets no pose of its own
 * before it starts.
 */
#include "game/screens/DialogPop.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace DialogPop {
namespace {

constexpr engine::Vec3 CLOSED_SCALE{0.7f, 0.7f, 1};
constexpr float FADE_IN_SHARE = 0.8f;  // of the appear's length

// Join starts the scale together with the fade instead of after it, so the longer of the two
// lengths sets the sequence's length.
engine::Sequence Pop(engine::Transform& panel, engine::CanvasGroup& group, float alpha,
                     float fadeDuration, engine::Vec3 scale, float duration, engine::Ease ease,
                     engine::GameObject& link) {
    return engine::Sequence::Create()
        .Append(engine::UiTweens::Fade(group, alpha, fadeDuration))
        .Join(engine::Tween::Scale(panel, scale, duration).SetEase(ease))
        .SetUpdate(engine::UpdateMode::Real)
        .SetLink(link);
}

}  // namespace

engine::Sequence In(engine::Transform& panel, engine::CanvasGroup& group, float duration,
                    engine::Ease ease, engine::GameObject& link) {
    group.alpha = 0;
    panel.SetLocalScale(CLOSED_SCALE);
    // A duration of 0.5 gives a fade of 0.4, so the panel is opaque before its scale settles.
    return Pop(panel, group, 1, FADE_IN_SHARE * duration, {1, 1, 1}, duration, ease, link);
}

engine::Sequence Out(engine::Transform& panel, engine::CanvasGroup& group, float duration,
                     engine::Ease ease, engine::GameObject& link) {
    return Pop(panel, group, 0, duration, CLOSED_SCALE, duration, ease, link);
}

}  // namespace DialogPop
