// The rule of the scene-bound controllers: the first live copy of a scene becomes Instance and a
// later one destroys its own object in its creation step. Instance serves that scene only: it
// is not kept across loads and reads as none once its copy is gone.
#pragma once

#include "engine/core/Object.h"
#include "game/core/FirstLiveCopy.h"

namespace Tovrik::Core {

template <class T>
class SceneSingleton {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    // Call first in Awake; false means this copy is a duplicate and is already going away.
    static bool ClaimSceneInstance(T& self) { return ClaimAsFirstLiveCopy(_instance, self); }
    // From OnDestroy: Instance reads as none while the rest of the scene is torn down.
    static void ReleaseSceneInstance(const T& self) {
        if (_instance.Get() == &self) _instance.Reset();
    }

private:
    inline static engine::Ref<T> _instance;
};

}  // namespace Tovrik::Core
