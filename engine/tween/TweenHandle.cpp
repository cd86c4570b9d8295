/*
 * Locks the weak pointer anew on every call, so a handle whose tween is gone reads as inactive and
 * Kill on it does nothing, while Register hands ownership to the system.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

bool TweenHandle::IsActive() const {
    auto core = core_.lock();
    return core && core->IsActive();
}

void TweenHandle::Kill(bool complete) {
    if (auto core = core_.lock()) core->Kill(complete);
}

void TweenHandle::Register(std::shared_ptr<TweenCore> core) {
    if (TweenSystem* system = TweenSystem::Find()) {
        system->Add(std::move(core));
    } else {
        Log::Error("Tweens need a TweenSystem in the running engine; this one will not play.");
    }
}

}  // namespace engine
