// Tweens: one property of a target driven from the value it has when the tween starts (after its
// delay) to an end value. Made through the factories below, then shaped fluently, for example
//   Tween::LocalMove(transform(), {0, 2, 0}, 0.4f).SetEase(Ease::OutBack).SetLink(gameObject());
// The default ease is OutQuad. A tween whose target is destroyed is killed silently.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

class Transform;

enum class RotateMode {
    Shortest,   // the short way round to the angle: at most half a turn
    Beyond360,  // the angle as a number, so 720 is two whole turns
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true) {
        return Apply([&](TweenCore& c) { c.relative = relative; });
    }

    // Any float, Vec2, Vec3 or Color property, through a getter and a setter. With a target, the
    // tween belongs to that object for kill-by-target and safe mode; adapters for other modules'
    // properties are one call to this.
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get&>>>
    requires Tweenable<T>
    static Tween To(const Object* target, Get get, Set set, std::type_identity_t<T> end,
                    float duration) {
        FunctionProperty<T> property{std::move(get), std::move(set)};
        return Start(std::make_shared<ValueTweener<T, FunctionProperty<T>>>(std::move(property),
                                                                            end, duration),
                     target);
    }
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get&>>>
    requires Tweenable<T>
    static Tween To(Get get, Set set, std::type_identity_t<T> end, float duration) {
        return To(nullptr, std::move(get), std::move(set), end, duration);
    }
    // A number from one value to another, handed to step after every update.
    static Tween Number(float from, float to, float duration, std::function<void(float)> step);

    // Transform properties; the transform is the target.
    static Tween Move(Transform& t, Vec3 to, float duration);
    static Tween LocalMove(Transform& t, Vec3 to, float duration);
    static Tween LocalMoveY(Transform& t, float y, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween Scale(Transform& t, Vec3 to, float duration);
    // World or local rotation about z, in degrees.
    static Tween Rotate(Transform& t, float degrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, float degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // A springy pulse of the local scale that ends exactly on the start scale: the offset is
    // punch * sin(pi * vibrato * u) * (1 - u) at progress u, the backward swings scaled by
    // elasticity. Linear unless eased.
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    // Jolts the local position through max(2, vibrato * duration) random offsets of up to
    // strength, each heading within randomness degrees of the reverse of the one before, and
    // back to the start. Fading shrinks the offsets towards the end; snapping keeps whole units.
    static Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Kills every tween of the target, also inside sequences. Returns how many.
    static int KillTarget(const Object& target, bool complete = false);

private:
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
    static Tween Start(std::shared_ptr<TweenCore> core, const Object* target);
};

}  // namespace engine
