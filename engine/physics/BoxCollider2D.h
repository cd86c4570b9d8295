// A box collider: size and offset in the object's local space.
#pragma once

#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine {

class GameObject;

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

public:
    // The local bounds of what an object shows, supplied by the render module: a box whose size
    // was never set takes them in its creation step (the placement ghost), else it is unit size.
    using SpriteBoundsQuery = std::optional<Rect> (*)(const GameObject&);
    static void SetSpriteBoundsQuery(SpriteBoundsQuery query);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    void Describe(nlohmann::json& out) const override;

private:
    void Awake() override;
    Shape ShapeAt(const Placement& placement) const override;

    Vec2 size_{1, 1};
    bool sizeSet_ = false;
};

}  // namespace engine
