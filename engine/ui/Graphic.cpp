/*
 * Gives drawn elements their link to the rectangle, the enclosing canvas and the default hit test.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Maps three points and subtracts the origin to get the axes. If (0, 0) lands on (100, 50) and (1,
// 0) on (102, 50), xAxis is (2, 0).
LocalToScreen::LocalToScreen(const RectTransform& rect) {
    origin = rect.TransformPoint({0, 0, 0}).xy();
    xAxis = rect.TransformPoint({1, 0, 0}).xy() - origin;
    yAxis = rect.TransformPoint({0, 1, 0}).xy() - origin;
}

// The cast is unchecked, so the object must carry a RectTransform.
RectTransform& Graphic::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Enclosing(gameObject());
}

bool Graphic::Raycast(Vec2 screen) const {
    return rectTransform().ContainsScreenPoint(screen);
}

void Graphic::Describe(nlohmann::json& out) const {
    out["color"] = {color.r, color.g, color.b, color.a};
    out["raycastTarget"] = raycastTarget;
}

}  // namespace engine
