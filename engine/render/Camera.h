// An orthographic camera looking along +z from its transform's position. Screen points are
// pixels with the origin bottom-left; a screen point's z is its depth in front of the camera.
// The view fills the screen, or, with a fixed aspect, the largest rectangle of that shape
// centred on it, so that every screen shows the same part of the world.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    // The view's width over its height whatever the screen's shape; 0 follows the screen. The
    // screen around such a view shows the background colour only.
    float fixedAspect = 0;

    // The first enabled camera tagged "MainCamera" in search order, or nullptr.
    static Camera* main();

    // The screen pixels the view covers.
    Rect viewport() const;
    // The view's width over its height.
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The part of the plane z = any that the camera shows, in world units.
    Rect worldRect() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void Describe(nlohmann::json& out) const override;
};

}  // namespace engine
