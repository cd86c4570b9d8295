// The daily-reward panel's x2 button effects: a press, a refusal, becoming ready, and the
// endless float, pulse, sway, glow and shine while a video is ready. All in scaled time and
// bound to the manager's life.
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/DailyRewardManager.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

void DailyRewardManager::PlayX2ButtonClickEffect() {
    if (!enableX2ButtonEffects || !claimX2ButtonTransform) return;
    // The loop goes first, because it writes the button's scale too. From rest the press then dips
    // to 0.9, swells to 1.1 and settles at 1 times the original scale, 0.3 s in all.
    StopX2ButtonEffects();
    engine::Transform& button = *claimX2ButtonTransform;
    const engine::Vec3 s = _originalX2ButtonScale;
    Sequence::Create()
        .Append(Tween::Scale(button, s * 0.9f, 0.1f))
        .Append(Tween::Scale(button, s * 1.1f, 0.1f))
        .Append(Tween::Scale(button, s, 0.1f))
        .SetLink(gameObject());
}

// A 0.3 s shake beside a dip of the alpha to 0.6, 0.2 s down and 0.2 s back.
void DailyRewardManager::PlayX2ButtonDisabledEffect() {
    if (!enableX2ButtonEffects || !claimX2ButtonTransform) return;
    Tween::ShakePosition(*claimX2ButtonTransform, 0.3f, 5, 10, 90, false, true)
        .SetLink(gameObject());
    // There and back, so it ends where it began.
    if (claimX2ButtonCanvasGroup)
        engine::UiTweens::Fade(*claimX2ButtonCanvasGroup, 0.6f, 0.2f)
            .SetLoops(2, LoopType::Yoyo)
            .SetLink(gameObject());
}

void DailyRewardManager::PlayX2ButtonEnabledEffect() {
    if (!enableX2ButtonEffects || !claimX2ButtonTransform) return;
    // A one-off punch that hands over to the endless loop when it ends. It is not kept in
    // _x2ButtonEffectSequence, so hiding the panel does not cancel it and the callback has to
    // check the state again.
    Sequence effect = Sequence::Create().Append(
        Tween::PunchScale(*claimX2ButtonTransform, {0.2f, 0.2f, 0.2f}, 0.4f, 10, 1));
    if (claimX2ButtonCanvasGroup)
        effect.Join(engine::UiTweens::Fade(*claimX2ButtonCanvasGroup, 1, 0.3f));
    // The video may have gone again, or the panel closed, while the punch played.
    effect
        .AppendCallback([this] {
            if (PanelOpen() && claimX2Button && claimX2Button->interactable)
                StartX2ButtonEffects();
        })
        .SetLink(gameObject());
}

void DailyRewardManager::StartX2ButtonEffects() {
    if (!enableX2ButtonEffects || !claimX2ButtonTransform) return;
    // Both the panel's appearance and the ready punch lead here, so a loop may already be running.
    // Without the reset to rest, the new yoyo tweens would take mid-swing values as their starting
    // ends.
    StopX2ButtonEffects();
    engine::Transform& button = *claimX2ButtonTransform;
    auto endless = [](Tween tween) {
        return tween.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    };
    // The tracks share a sequence but not a period. With the defaults, there and back takes 4 s
    // for the float (y + 10), 3 s for the pulse (1.15 times), 6 s for the sway (5 added to the
    // angle) and 4 s for the glow, so their joint pattern repeats every 12 s.
    Sequence loop =
        Sequence::Create()
            .Insert(0, endless(Tween::LocalMoveY(
                           button, _originalX2ButtonPosition.y + x2ButtonFloatAmplitude,
                           x2ButtonFloatDuration)))
            .Insert(0, endless(Tween::Scale(button, _originalX2ButtonScale * x2ButtonPulseScale,
                                            x2ButtonPulseDuration)))
            .Insert(0, endless(Tween::LocalRotate(
                           button, _originalX2ButtonRotation + x2ButtonRotationAngle,
                           x2ButtonRotationDuration)));
    if (_x2ButtonImage)
        loop.Insert(0, endless(engine::UiTweens::ColorTo(*_x2ButtonImage, x2ButtonGlowColor,
                                                          x2ButtonGlowDuration)));
    if (claimX2ButtonCanvasGroup) {
        // The button fades in from nothing once, in 0.5 s; unlike the others this track does not
        // loop. If it is cut short, StopX2ButtonEffects sets the alpha to 1.
        claimX2ButtonCanvasGroup->alpha = 0;
        loop.Insert(0, engine::UiTweens::Fade(*claimX2ButtonCanvasGroup, 1, 0.5f)
                           .SetEase(Ease::OutQuad));
    }
    loop.SetLink(gameObject());
    _x2ButtonEffectSequence = loop;
    // Must follow the assignment: the shine checks and joins _x2ButtonEffectSequence, and would
    // return at once if that were not active.
    StartShineEffectPure();
    engine::Log::Trace("[DailyRewardManager] X2 button effects started.");
}

// Joined to the looping sequence, so that stopping the loop stops the shine.
void DailyRewardManager::StartShineEffectPure() {
    if (!_x2ButtonImage || !_x2ButtonEffectSequence.IsActive()) return;
    engine::Image& image = *_x2ButtonImage;
    // One round lasts 2.7 s: 0.3 s to full alpha, 0.1 s held, 0.3 s back to the image's original
    // alpha and 2 s of rest.
    Sequence shine = Sequence::Create()
                         .Append(engine::UiTweens::Fade(image, 1, 0.3f))
                         .AppendInterval(0.1f)
                         .Append(engine::UiTweens::Fade(image, _originalX2ButtonColor.a, 0.3f))
                         .AppendInterval(2)
                         .SetLoops(-1, LoopType::Restart);
    _x2ButtonEffectSequence.Join(shine);
}

void DailyRewardManager::StopX2ButtonEffects() {
    // Killed before the values are restored, as a live loop would write over them on its next
    // step. With no loop running, the call just puts the button back at rest.
    _x2ButtonEffectSequence.Kill();
    if (claimX2ButtonTransform) {
        claimX2ButtonTransform->SetLocalPosition(_originalX2ButtonPosition);
        claimX2ButtonTransform->SetLocalScale(_originalX2ButtonScale);
        claimX2ButtonTransform->SetLocalRotation(_originalX2ButtonRotation);
    }
    if (_x2ButtonImage) _x2ButtonImage->color = _originalX2ButtonColor;
    if (claimX2ButtonCanvasGroup) claimX2ButtonCanvasGroup->alpha = 1;
}
