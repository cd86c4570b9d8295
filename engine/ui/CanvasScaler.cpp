/*
 * Turns a screen size into one scale factor by comparing it with the reference resolution in log
 * space.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(byWidth, byHeight));
    // Factors 2 and 0.5 have logs 1 and -1, so a match of 0.5 gives 0 and a scale of 1, where a
    // plain average would give 1.25.
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Describe(nlohmann::json& out) const {
    out["referenceResolution"] = {referenceResolution.x, referenceResolution.y};
    out["screenMatchMode"] =
        screenMatchMode == ScreenMatchMode::Expand ? "Expand" : "MatchWidthOrHeight";
    out["matchWidthOrHeight"] = matchWidthOrHeight;
}

}  // namespace engine
