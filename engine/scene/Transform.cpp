/*
 * Stores local poses and works out world values by walking the parent chain on each request, with
 * nothing cached. Setters write local fields and then call Changed, which reaches listeners and,
 * through Tell, the children. Hierarchy edits move the transform between a parent's child list and
 * its scene's root list, then report the new order to the lifecycle.
 */
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Check.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// In [0, 360). The remainder is the one fmod gives, bit for bit (zero's sign too), but taken in
// double, where quotient and product are exact below 1e9: the library's fmod costs several times
// more, and every simulated body's turn comes through here.
float Normalize360(float degrees) {
    if (degrees >= 0.0f && degrees < 360.0f) return degrees;
    double d = degrees;
    if (std::fabs(d) < 1e9) {
        // The cast drops the fraction: 725 holds 2 whole turns and leaves 5, while -30 holds none
        // and stays -30 until 360 is added below, giving 330.
        const double turns = static_cast<double>(static_cast<std::int64_t>(d / 360.0));
        d = std::copysign(d - turns * 360.0, d);
    } else {
        d = std::fmod(d, 360.0);
    }
    float r = static_cast<float>(d);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float, which is outside the
    // range and has to become 0.
    return r >= 360.0f ? 0.0f : r;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
    ENGINE_CHECK_FINITE(p);
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(float degrees) {
    ENGINE_CHECK_FINITE(degrees);
    localRotation_ = degrees;
    Changed();
}

void Transform::SetLocalScale(Vec3 s) {
    ENGINE_CHECK_FINITE(s);
    localScale_ = s;
    Changed();
}

void Transform::SetPosition(Vec3 world) {
    ENGINE_CHECK_FINITE(world);
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    float total = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) total += p->localRotation_;
    return Normalize360(total);
}

void Transform::SetRotation(float worldDegrees) {
    ENGINE_CHECK_FINITE(worldDegrees);
    float parentRotation = parent_ ? parent_->rotation() : 0.0f;
    // Under a parent at 350, a world rotation of 10 gives -340, stored as 20.
    SetLocalRotation(Normalize360(worldDegrees - parentRotation));
}

void Transform::SetPositionAndRotation(Vec3 world, float worldDegrees) {
    ENGINE_CHECK_FINITE(world);
    ENGINE_CHECK_FINITE(worldDegrees);
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    localRotation_ = Normalize360(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
    Changed();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec2 Transform::right() const {
    return Vec2{1, 0}.Rotated(rotation());
}
Vec2 Transform::up() const {
    return Vec2{0, 1}.Rotated(rotation());
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The order is scale, turn, move, then the parent's own transform. With scale 2, rotation 180
    // and position (5, 0), the point (1, 0) becomes (2, 0), then (-2, 0), then (3, 0).
    // InverseTransformPoint undoes these steps in reverse, so the two must change together.
    Vec3 scaled = Vec3::Scale(local, localScale_);
    Vec2 turned = scaled.xy().Rotated(localRotation_);
    Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                  scaled.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 offset = (inParent - localPosition_).xy().Rotated(-localRotation_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity that would spread
    // into stored positions.
    auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-12f ? v / s : 0.0f; };
    return {safeDiv(offset.x, localScale_.x), safeDiv(offset.y, localScale_.y),
            safeDiv(inParent.z - localPosition_.z, localScale_.z)};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    return local.Rotated(rotation());
}
Vec2 Transform::InverseTransformDirection(Vec2 world) const {
    return world.Rotated(-rotation());
}

std::vector<Transform*>* Transform::Siblings() const {
    if (parent_) return &parent_->children_;
    Scene* scene = gameObject().scene_;
    return scene ? &scene->roots_ : nullptr;  // a prototype's root has no siblings
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Taking a descendant as parent would close a loop, and the walks up the chain would never
    // end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world values depend on the old chain, so they are read before parent_ changes.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();

    // Siblings depends on parent_ and the scene, so the old list is left before either changes and
    // the new one joined after both are set. With a null parent the object keeps its scene and
    // becomes a root there.
    if (auto* s = Siblings()) std::erase(*s, this);
    parent_ = parent;
    if (parent) gameObject().SetSceneRecursive(parent->gameObject().scene_);
    if (auto* s = Siblings()) s->push_back(this);
    OrderChanged();

    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = Normalize360(worldRot - (parent_ ? parent_->rotation() : 0.0f));
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // Unlike the inverse above, a zero parent scale keeps the world value: 2 under a parent of
        // 4 becomes 0.5, but under 0 it stays 2.
        auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-12f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    Changed();
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    auto* s = Siblings();
    if (!s) return 0;
    return static_cast<std::size_t>(std::find(s->begin(), s->end(), this) - s->begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto* s = Siblings();
    if (!s) return;
    std::erase(*s, this);
    // The limit is the size after removal: among three siblings, index 5 is cut to 2, the last
    // place.
    s->insert(s->begin() + static_cast<std::ptrdiff_t>(std::min(index, s->size())), this);
    OrderChanged();
}

void Transform::OrderChanged() const {
    if (Runtime::Exists()) Runtime::Current().lifecycle().HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::Tell() {
    const bool simulated = SimulatedPoses::writing();
    if (!simulated || simulatedPoseFollowers_ > 0)
        for (Component* c : gameObject().transformListeners_)
            if (!simulated || c->FollowsSimulatedPoses()) c->OnTransformChanged();
    // Each child goes through Changed, so during the physics write-back a child with no children
    // or followers is passed over.
    for (Transform* child : children_) child->Changed();
}

void Transform::Describe(nlohmann::json& out) const {
    out["localPosition"] = {localPosition_.x, localPosition_.y, localPosition_.z};
    out["localRotation"] = localRotation_;
    out["localScale"] = {localScale_.x, localScale_.y, localScale_.z};
}

}  // namespace engine
