// A 2D rigid body: puts its object, and the colliders on it and below it, under the physics
// world's control. Settings made before the body exists (in a template) are applied when it is
// created, in the object's creation step.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyBackend;
class Simulation;
}  // namespace detail

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)

public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    // Changing the type ends the body's contacts; they begin again at the next step if the new
    // type still makes them.
    void SetBodyType(BodyType type);

    Vec2 position() const;

    Vec2 velocity() const;
    // A non-zero velocity wakes the body; reading back at once gives exactly the value set.
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // At the centre of mass. A force acts for the next step; an impulse changes the velocity at
    // once by impulse / mass.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // In radian units (torque, or angular impulse for ForceMode2D::Impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body's own mass, whatever the size of its colliders.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against other dynamic bodies, so fast bodies do not pass through
    // each other (they never pass through static or kinematic ones).
    bool continuousDetection() const { return continuous_; }
    void SetContinuousDetection(bool continuous);

    // Moves the body to target during the next step, as if by velocity (target - position) /
    // step, pushing what is in its way; afterwards the velocity is again the one last set.
    void MovePosition(Vec2 target);

    void WakeUp();
    bool IsSleeping() const;

    void Describe(nlohmann::json& out) const override;

private:
    friend class Collider2D;
    friend class detail::Simulation;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;
    bool FollowsSimulatedPoses() const override { return false; }

    void ApplyMass();
    void AdoptColliders();
    void ReleaseColliders();

    std::unique_ptr<detail::BodyBackend> backend_;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;  // until the body exists
    float angularVelocity_ = 0;
    float mass_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    bool continuous_ = false;
    bool releasing_ = false;  // being destroyed: colliders look past it
};

}  // namespace engine
