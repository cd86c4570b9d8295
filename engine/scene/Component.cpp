/*
 * The calls a component offers to game code: enabling and routines go on to the current Runtime,
 * while published actions stay in the component itself. transform(), SetEnabled and StartRoutine
 * need gameObject_, which is null until GameObject takes the component in, so a constructor can't
 * use them.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Refresh may run Awake, OnEnable or OnDisable before this returns. A prototype only stores
    // the flag.
    if (!gameObject_->IsPrototype()) Runtime::Current().lifecycle().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state is tested, so a disabled component on an active object may still
    // start a routine.
    if (!gameObject_->activeInHierarchy() || gameObject_->IsPrototype()) {
        Log::Error("Coroutine couldn't be started because the game object '{}' is inactive!",
                   gameObject_->name());
        return {};
    }
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().routines().StopAll(*this);
}

void Component::PublishAction(std::string name, std::function<void()> action) {
    // Republishing a name replaces its function in place, so names stay unique and keep the order
    // of first publication.
    for (auto& a : actions_) {
        if (a.name == name) {
            a.run = std::move(action);
            return;
        }
    }
    actions_.push_back({std::move(name), std::move(action)});
}

bool Component::InvokeAction(std::string_view name) {
    auto it = std::find_if(actions_.begin(), actions_.end(),
                           [&](const Action& a) { return a.name == name; });
    if (it == actions_.end()) return false;
    auto run = it->run;  // the action may republish or destroy this component
    run();
    return true;
}

std::vector<std::string> Component::ActionNames() const {
    std::vector<std::string> names;
    for (const auto& a : actions_) names.push_back(a.name);
    return names;
}

}  // namespace engine
