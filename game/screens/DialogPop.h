// The pop in and out that the small dialogs share: a fade and a scale together, in real time so
// that it plays while the race is paused or over, and tied to the dialog's object.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace DialogPop {

// From clear at 70 % of its size: fades in over the first 80 % of `duration` while it grows to
// its full size with `ease`.
engine::Sequence In(engine::Transform& panel, engine::CanvasGroup& group, float duration,
                    engine::Ease ease, engine::GameObject& link);
// Fades out while it shrinks back to 70 % with `ease`.
engine::Sequence Out(engine::Transform& panel, engine::CanvasGroup& group, float duration,
                     engine::Ease ease, engine::GameObject& link);

}  // namespace DialogPop
