/*
 * Slides the panel between two x positions measured once in Awake, with _isHidden as the state
 * that Show, Hide and Toggle share.
 */
#include "game/editor/PaletteManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tovrik::MapEditor {

void PaletteManager::Awake() {
    engine::RectTransform* rect = paletteRT.Get();
    if (!rect) {
        engine::Log::Error("[PaletteManager] paletteRT is not assigned!");
        // Show, Hide and Toggle test enabled(), so they do nothing from here on.
        SetEnabled(false);
        return;
    }
    _shownX = rect->anchoredPosition().x;
    // One panel width to the left: shown at 20 and 300 wide, it hides at -280.
    _hiddenX = _shownX - rect->size().x;
}

void PaletteManager::Show() {
    if (!enabled() || !_isHidden) return;
    _isHidden = false;
    Slide(_shownX);
}

void PaletteManager::Hide() {
    if (!enabled() || _isHidden) return;
    // Flips as the slide starts, so a Show in mid-slide turns the panel back at once.
    _isHidden = true;
    Slide(_hiddenX);
}

void PaletteManager::Toggle() {
    if (!enabled()) return;
    _isHidden = !_isHidden;
    Slide(_isHidden ? _hiddenX : _shownX);
}

void PaletteManager::Slide(float targetX) {
    engine::RectTransform* rect = paletteRT.Get();
    if (!rect) return;
    _tw.Kill();  // where it is, not at its end
    _tw = engine::UiTweens::AnchorPosX(*rect, targetX, slideTime).SetEase(engine::Ease::OutCubic);
}

}  // namespace Tovrik::MapEditor
