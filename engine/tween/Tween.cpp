#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// The number lives in the tween: the start is fixed and every value goes to the step.
struct NumberProperty {
    float from;
    std::function<void(float)> step;
    float Get() const { return from; }
    void Set(float value) const { step(value); }
};

}  // namespace

Tween Tween::Start(std::shared_ptr<TweenCore> core, const Object* target) {
    if (target) core->target = target->Id();
    Register(core);
    return Tween(std::move(core));
}

Tween Tween::Number(float from, float to, float duration, std::function<void(float)> step) {
    return Start(std::make_shared<ValueTweener<float, NumberProperty>>(
                     NumberProperty{from, std::move(step)}, to, duration),
                 nullptr);
}

int Tween::KillTarget(const Object& target, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillTarget(target.Id(), complete) : 0;
}

}  // namespace engine
