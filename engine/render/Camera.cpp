#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {

Camera* Camera::main() {
    Camera* found = nullptr;
    Runtime::Current().ForEachObject(false, [&](GameObject& go) {
        if (!go.CompareTag("MainCamera")) return false;
        for (Camera* c : go.GetComponents<Camera>()) {
            if (!c->isActiveAndEnabled()) continue;
            found = c;
            return true;
        }
        return false;
    });
    return found;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

Rect Camera::worldRect() const {
    Vec2 centre = transform().position().xy();
    float h = 2 * orthographicSize, w = h * aspect();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    Vec2 fromCentre = Vec2{screen.x - Screen::width() / 2.0f, screen.y - Screen::height() / 2.0f};
    Vec2 world = eye.xy() + fromCentre / pixelsPerUnit();
    return {world.x, world.y, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    Vec2 screen = (world.xy() - eye.xy()) * pixelsPerUnit() +
                  Vec2{Screen::width() / 2.0f, Screen::height() / 2.0f};
    return {screen.x, screen.y, world.z - eye.z};
}

void Camera::Describe(nlohmann::json& out) const {
    out["orthographicSize"] = orthographicSize;
    out["backgroundColor"] = {backgroundColor.r, backgroundColor.g, backgroundColor.b,
                              backgroundColor.a};
}

}  // namespace engine
