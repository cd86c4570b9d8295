// The base of 2D colliders: a shape on the body of the nearest object at or above this one that
// carries a Rigidbody2D (several colliders so make one compound body), or on a static body of
// its own when there is none. The shape follows the object's world scale.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class ContactDispatcher;
struct FixtureBackend;
}  // namespace detail

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (trigger callbacks) and pushes nothing. Box2D never tests
    // triggers for time of impact, so a fast body can step over a thin one. The rule is thick
    // shapes, not casts: content keeps the mover's size plus the trigger's thickness above the
    // mover's travel per step (speed x 0.02, at most 2 units).
    bool isTrigger() const { return trigger_; }
    // Switching ends the contacts of the old kind; those of the new kind begin at the next step.
    void SetTrigger(bool trigger);

    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // In the object's local space, scaled with it.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The exact world box around the shape, from the object's current transform.
    Bounds bounds() const;
    // The body the shape sits on; none for a collider on a static body of its own.
    Rigidbody2D* attachedRigidbody() const;

    void Describe(nlohmann::json& out) const override;

    // The collider's shape in the frame of the body it sits on. Degenerate sizes never reach the
    // physics engine: half extents and radii are at least kMinHalfExtent.
    struct Shape {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        Vec2 center;
        Vec2 halfExtents;  // box
        float angle = 0;   // box, degrees
        float radius = 0;  // circle
        bool operator==(const Shape&) const = default;
    };
    // Where the collider's object sits in its body's frame, and the object's world scale.
    struct Placement {
        Vec2 position;
        float angle = 0;  // degrees
        Vec2 scale{1, 1};
        Vec2 Place(Vec2 local) const { return position + Vec2::Scale(local, scale).Rotated(angle); }
    };
    static constexpr float kMinHalfExtent = 0.01f;

protected:
    Collider2D();

    virtual Shape ShapeAt(const Placement& placement) const = 0;
    // Brings the fixture's shape up to date with the size, offset and scale; subclasses call it
    // when their size changes.
    void ShapeChanged();

    void Awake() override;

private:
    friend class Rigidbody2D;
    friend class detail::ContactDispatcher;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    bool FollowsSimulatedPoses() const override { return false; }

    Rigidbody2D* FindBody() const;
    Placement PlacementOnBody(const Rigidbody2D* body) const;
    // Puts the shape where its flags and hierarchy say: on its body, on a static body of its
    // own, or nowhere.
    void Rebuild();
    void DestroyFixture();

    std::unique_ptr<detail::FixtureBackend> backend_;
    Shape shape_;  // as last given to the fixture
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    bool trigger_ = false;
    // It has a fixture, on the body of its own object: its contacts concern no other object, and
    // the dispatch need not look its body up.
    bool onOwnBody_ = false;
};

}  // namespace engine
