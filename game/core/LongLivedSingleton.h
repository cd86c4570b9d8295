// The rule of the long-lived managers: the first copy becomes Instance and survives scene loads;
// a later copy destroys its own object in its creation step. Instance is never cleared, and
// reads as none only once its object is gone.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "game/core/FirstLiveCopy.h"

namespace Tovrik::Core {

template <class T>
class LongLivedSingleton {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    // Call first in Awake; false means this copy is a duplicate and is already going away.
    static bool ClaimInstance(T& self) {
        if (!ClaimAsFirstLiveCopy(_instance, self)) return false;
        engine::DontDestroyOnLoad(&self.gameObject());
        return true;
    }

private:
    inline static engine::Ref<T> _instance;
};

}  // namespace Tovrik::Core
