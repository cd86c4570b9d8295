/*
 * Maps between screen pixels and world units for an orthographic view. viewport turns the screen
 * size and fixedAspect into a pixel rectangle, and the scale, the visible world area and both
 * point conversions are derived from it, so they agree with one another. Nothing is cached: a
 * resized screen or a changed field takes effect on the next call.
 */
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {

Camera* Camera::main() {
    Camera* found = nullptr;
    Runtime::Current().ForEachObject(false, [&](GameObject& go) {
        if (!go.CompareTag("MainCamera")) return false;
        for (Camera* c : go.GetComponents<Camera>()) {
            // A tagged object whose cameras are all disabled does not end the search; the callback
            // then returns false.
            if (!c->isActiveAndEnabled()) continue;
            found = c;
            return true;
        }
        return false;
    });
    return found;
}

Rect Camera::viewport() const {
    // At least one pixel each way, so that aspect never divides by a zero height.
    const float width = static_cast<float>(std::max(1, Screen::width()));
    const float height = static_cast<float>(std::max(1, Screen::height()));
    if (fixedAspect <= 0) return {0, 0, width, height};
    // Whole pixels, so that the view's edges stay sharp.
    const float w = std::min(width, std::round(height * fixedAspect));
    // On a 1920x1080 screen a fixedAspect of 1.5 gives w = 1620 and h = 1080, starting at x = 150
    // with equal bars on both sides.
    const float h = std::min(height, std::round(width / fixedAspect));
    return {std::floor((width - w) / 2), std::floor((height - h) / 2), w, h};
}

float Camera::aspect() const {
    const Rect view = viewport();
    return view.width / view.height;
}

float Camera::pixelsPerUnit() const {
    // A 1080 pixel high view with orthographicSize 5 shows 10 units, so 108 pixels each.
    return viewport().height / (2 * orthographicSize);
}

Rect Camera::worldRect() const {
    Vec2 centre = transform().position().xy();
    float h = 2 * orthographicSize, w = h * aspect();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    // The inverse of WorldToScreenPoint: the view's centre maps to the camera's position, and
    // depth does not affect x or y.
    Vec2 world = eye.xy() + (screen.xy() - viewport().center()) / pixelsPerUnit();
    return {world.x, world.y, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    Vec2 screen = (world.xy() - eye.xy()) * pixelsPerUnit() + viewport().center();
    return {screen.x, screen.y, world.z - eye.z};
}

void Camera::Describe(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize;
    out["fixedAspect"] = fixedAspect;
    out["backgroundColor"] = {backgroundColor.r, backgroundColor.g, backgroundColor.b,
                              backgroundColor.a};
}

}  // namespace engine
