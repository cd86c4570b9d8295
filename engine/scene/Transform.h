// Position, rotation about z and scale of a game object, relative to its parent, and the
// object's place among its siblings. Every object has exactly one, created with it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
    ENGINE_COMPONENT(Transform)

public:
    Transform() = default;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    // Degrees about z, as set.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const {
        return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    }
    void SetPosition(Vec3 world);
    // World rotation about z in degrees, normalised to [0, 360).
    float rotation() const;
    void SetRotation(float worldDegrees);
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }
    // Both world values with one change notification (physics write-back).
    void SetPositionAndRotation(Vec3 world, float worldDegrees);

    // While one is alive, transform writes are the physics step's own write-back of the poses it
    // simulated: components that do not follow simulated poses are not told of them.
    class SimulatedPoses {
    public:
        SimulatedPoses() { writing_ = true; }
        ~SimulatedPoses() { writing_ = false; }
        SimulatedPoses(const SimulatedPoses&) = delete;
        SimulatedPoses& operator=(const SimulatedPoses&) = delete;
        static bool writing() { return writing_; }

    private:
        static inline bool writing_ = false;
    };
    // World scale, ignoring the skew that rotated non-uniform parents would give.
    Vec3 lossyScale() const;

    Vec2 right() const;
    Vec2 up() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents the object (nullptr: a root of its scene). With worldPositionStays the world
    // pose is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by exact name.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    void Describe(nlohmann::json& out) const override;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend void DontDestroyOnLoad(GameObject*);
    std::vector<Transform*>* Siblings() const;
    // Tells the listeners and the children. The physics write-back of a transform without
    // children or followers of simulated poses has no one to tell.
    void Changed() {
        if (!SimulatedPoses::writing() || simulatedPoseFollowers_ > 0 || !children_.empty()) Tell();
    }
    void Tell();
    // The hierarchy's order changed: the runtime's walks gather their components again.
    void OrderChanged() const;

    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // How many of the object's transform listeners follow simulated poses: kept beside the pose
    // so that the physics write-back of a body, whose listeners all ignore it, reads nothing
    // else.
    int simulatedPoseFollowers_ = 0;
};

}  // namespace engine
