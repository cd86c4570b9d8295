// The transform adapters of Tween.
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Raw pointers are safe: a tween stops the moment its target transform is gone.
struct PositionProperty {
    Transform* t;
    Vec3 Get() const { return t->position(); }
    void Set(Vec3 v) const { t->SetPosition(v); }
};

struct LocalPositionProperty {
    Transform* t;
    Vec3 Get() const { return t->localPosition(); }
    void Set(Vec3 v) const { t->SetLocalPosition(v); }
};

struct LocalYProperty {
    Transform* t;
    float Get() const { return t->localPosition().y; }
    void Set(float y) const {
        // Read afresh at each step, so x and z moved by something else meanwhile are kept, unlike
        // with LocalMove, which writes all three.
        Vec3 p = t->localPosition();
        p.y = y;
        t->SetLocalPosition(p);
    }
};

struct LocalScaleProperty {
    Transform* t;
    Vec3 Get() const { return t->localScale(); }
    void Set(Vec3 v) const { t->SetLocalScale(v); }
};

struct RotationProperty {
    Transform* t;
    bool local;
    RotateMode mode;
    float Get() const { return local ? t->localRotation() : t->rotation(); }
    void Set(float degrees) const {
        local ? t->SetLocalRotation(degrees) : t->SetRotation(degrees);
    }
    // remainder gives -180 to 180, so going from 350 to 10 ends at 350 + 20 = 370 and climbs
    // through the full turn; Beyond360 keeps 10 and turns back by 340.
    float ResolveEnd(float start, float end) const {
        return mode == RotateMode::Shortest ? start + std::remainder(end - start, 360.0f) : end;
    }
};

// T comes from the end value alone, so callers pass the type the property's Get returns: Vec3 for
// positions and scales, float for y and angles.
template <class T, class Property>
std::shared_ptr<TweenCore> Make(Property property, T end, float duration) {
    return std::make_shared<ValueTweener<T, Property>>(property, end, duration);
}

}  // namespace

// The transform goes in twice: the property reads and writes through the pointer, while Start
// stores the target's id, which serves KillTarget and the check for lost objects.
Tween Tween::Move(Transform& t, Vec3 to, float duration) {
    return Start(Make(PositionProperty{&t}, to, duration), &t);
}

Tween Tween::LocalMove(Transform& t, Vec3 to, float duration) {
    return Start(Make(LocalPositionProperty{&t}, to, duration), &t);
}

Tween Tween::LocalMoveY(Transform& t, float y, float duration) {
    return Start(Make(LocalYProperty{&t}, y, duration), &t);
}

Tween Tween::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween Tween::Scale(Transform& t, Vec3 to, float duration) {
    return Start(Make(LocalScaleProperty{&t}, to, duration), &t);
}

Tween Tween::Rotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Start(Make(RotationProperty{&t, false, mode}, degrees, duration), &t);
}

Tween Tween::LocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return Start(Make(RotationProperty{&t, true, mode}, degrees, duration), &t);
}

Tween Tween::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // punch is an offset added to the scale found when the tween begins, not an end value.
    return Start(std::make_shared<PunchTweener<LocalScaleProperty>>(LocalScaleProperty{&t}, punch,
                                                                    duration, vibrato, elasticity),
                 &t);
}

Tween Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                           float randomness, bool snapping, bool fadeOut) {
    // Filled by position, so the order must follow the fields of ShakeSettings; two swapped floats
    // would still compile.
    const ShakeSettings settings{duration, strength, vibrato, randomness, snapping, fadeOut};
    TweenSystem* system = TweenSystem::Find();
    // Default seeded, so without a tween system each shake draws the same random sequence.
    std::minstd_rand fallback;
    // Drawn once here rather than when the tween begins, so its loops replay the same path.
    auto path = ShakePath(settings, system ? system->random() : fallback);
    return Start(std::make_shared<ShakeTweener<LocalPositionProperty>>(LocalPositionProperty{&t},
                                                                       settings, std::move(path)),
                 &t);
}

}  // namespace engine
