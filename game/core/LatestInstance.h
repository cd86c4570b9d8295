// The rule of the editor's placement controller and inspector: each copy becomes Instance when
// it wakes, with no check for another, so the latest one to wake is the one reached. Instance is
// never cleared and reads as none once its copy is gone.
#pragma once

#include "engine/core/Object.h"

namespace Tovrik::Core {

template <class T>
class LatestInstance {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    // Call in Awake.
    static void TakeInstance(T& self) { _instance = &self; }

private:
    inline static engine::Ref<T> _instance;
};

}  // namespace Tovrik::Core
