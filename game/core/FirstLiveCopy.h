// The step the first-copy rules share: a copy made while another live one holds Instance
// destroys its own object; otherwise it becomes Instance.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace Tovrik::Core {

// False when self is a duplicate, already going away.
template <class T>
bool ClaimAsFirstLiveCopy(engine::Ref<T>& instance, T& self) {
    if (T* existing = instance.Get(); existing && existing != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

}  // namespace Tovrik::Core
