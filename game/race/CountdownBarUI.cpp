/*
 * Drives the fill amount of one image with a single tween, whose completion is the only thing that
 * calls the caller back. Starting again replaces the running countdown.
 */
#include "game/race/CountdownBarUI.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Tovrik::Core {

void CountdownBarUI::Awake() {
    if (fillImage) return;
    engine::Log::Error("Fill Image chưa được gán cho CountdownBarUI trên " + gameObject().name());
    SetEnabled(false);
}

// Without an image nothing starts and the callback is never called, so callers cannot count on it
// then.
void CountdownBarUI::StartCountdown(float duration, std::function<void()> onCompleteCallback) {
    engine::Image* image = fillImage.Get();
    if (!image) return;
    image->fillAmount = 1;
    // Left running, the earlier tween would write the same fill and still call its own callback.
    _fillTween.Kill();
    // The image is the tween's target: once it is gone the tween is killed, so the raw
    // pointer is never read after that.
    _fillTween = engine::Tween::To(
                     image, [image] { return image->fillAmount; },
                     [image](float fill) { image->fillAmount = fill; }, 0, duration)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([callback = std::move(onCompleteCallback)] {
                         // Calling an empty std::function throws, so a countdown may be started
                         // without a callback.
                         if (callback) callback();
                     });
}

void CountdownBarUI::StopCountdown() {
    _fillTween.Kill();
}

void CountdownBarUI::OnDestroy() {
    StopCountdown();
}

void CountdownBarUI::Describe(nlohmann::json& out) const {
    out["counting"] = IsCountingDown();
    if (const engine::Image* image = fillImage.Get()) out["fill"] = image->fillAmount;
}

}  // namespace Tovrik::Core
