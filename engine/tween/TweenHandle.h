// What callers hold of a tween or sequence: a weak handle that reads as inactive once the tween
// is done or killed.
#pragma once

#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;

    // Still running: not completed and not killed (nor is the sequence it belongs to).
    bool IsActive() const;
    // Without completing, values stay where they are and no completion fires. Completing jumps
    // to the end and fires the completion; an endless loop has no end, so its values stay.
    void Kill(bool complete = false);

protected:
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(core) {}
    // Hands a new tween to the current runtime's tween system.
    static void Register(std::shared_ptr<TweenCore> core);

    std::weak_ptr<TweenCore> core_;

    friend class Sequence;
};

}  // namespace engine
