// A tween of one value from the start value it reads to an end value, through a property:
// any type with `T Get()` and `void Set(T)`, optionally `T ResolveEnd(T start, T end)` to adjust
// the end once the start is known (shortest-path rotation).
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Color>;

namespace detail {
template <class T>
T Interpolate(T a, T b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
template <class T>
T Offset(T value, T by) {
    return value + by;
}
inline Color Offset(Color c, Color by) {
    return {c.r + by.r, c.g + by.g, c.b + by.b, c.a + by.a};
}
}  // namespace detail

// A property made of two functions, for values the engine has no adapter for.
template <class T>
struct FunctionProperty {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(T value) const { set(value); }
};

template <Tweenable T, class Property>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(Property property, T end, float seconds)
        : property_(std::move(property)), end_(end) {
        duration = seconds;
    }

private:
    void Begin() override {
        start_ = property_.Get();
        if (relative) end_ = detail::Offset(start_, end_);
        if constexpr (requires { property_.ResolveEnd(start_, end_); })
            end_ = property_.ResolveEnd(start_, end_);
    }
    void Render(int loop, double loopTime, bool) override {
        property_.Set(detail::Interpolate(start_, end_, Progress(loop, loopTime)));
    }

    Property property_;
    T start_{};
    T end_;
};

}  // namespace engine
