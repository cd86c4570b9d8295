/*
 * Turns the device's safe area into anchors for a UI rectangle, as fractions of the screen. Awake
 * finds the rectangle and the canvas, Start makes the first fit if asked to, and Update compares
 * the current area with lastSafeArea, which ApplySafeArea records. Only a different area triggers
 * a refit there, so a margin changed at run time needs a direct call of ApplySafeArea.
 */
#include "game/screens/SafeAreaHandler.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Log;
using engine::Rect;
using engine::Vec2;

namespace {
std::string RectText(const Rect& r) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width,
                       r.height);
}
}  // namespace

void SafeAreaHandler::Awake() {
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!canvas) canvas = engine::Canvas::Enclosing(gameObject());
    if (!rectTransform) {
        Log::Error("[SafeAreaHandler] Component này cần được gắn vào GameObject có RectTransform!");
        SetEnabled(false);
    }
}

void SafeAreaHandler::Start() {
    if (applyOnStart) ApplySafeArea();
}

void SafeAreaHandler::Update() {
    if (engine::Screen::safeArea() != lastSafeArea) ApplySafeArea();
}

void SafeAreaHandler::ApplySafeArea() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const Rect safe = engine::Screen::safeArea();
    lastSafeArea = safe;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // Pixels become fractions: a safe area from x 50 to 950 on a screen 1000 wide gives anchors
    // 0.05 and 0.95.
    Vec2 min{safe.xMin() / w, safe.yMin() / h};
    Vec2 max{safe.xMax() / w, safe.yMax() / h};
    if (const engine::Canvas* c = canvas.Get()) {
        const float f = c->scaleFactor();
        min.x += static_cast<float>(safeAreaMargin.left) / (f * w);
        min.y += static_cast<float>(safeAreaMargin.bottom) / (f * h);
        max.x -= static_cast<float>(safeAreaMargin.right) / (f * w);
        max.y -= static_cast<float>(safeAreaMargin.top) / (f * h);
    }
    // With both offsets at zero the edges sit exactly on the anchors, whatever size the rectangle
    // had before.
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    Log::Trace("[SafeAreaHandler] Applied safe area: {} to {}", RectText(safe),
               rect->gameObject().name());
}

void SafeAreaHandler::Describe(nlohmann::json& out) const {
    out["lastSafeArea"] = {lastSafeArea.x, lastSafeArea.y, lastSafeArea.width, lastSafeArea.height};
}
