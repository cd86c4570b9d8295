/*
 * Input is kept in two lists, so readers see one fixed batch per frame. Push adds to the waiting
 * list; BeginFrame makes it the current one and replays it in order to work out the pointer state.
 * The getters read what the last BeginFrame left, so later pushes wait for the next.
 */
#include "engine/platform/Input.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> frame;
    Vec2 pointer;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

InputState& state() {
    static PerRun<InputState> s;
    return *s;
}

}  // namespace

void Input::Push(InputEvent event) {
    state().queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& s = state();
    s.frame = std::move(s.queued);
    s.queued.clear();
    // Held carries over between frames, while these two last one frame. A down and an up in the
    // same batch leave both set and held false.
    s.pressed = s.released = false;
    for (const InputEvent& e : s.frame) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                s.pointer = e.position;
                s.held = s.pressed = true;
                break;
            case InputEvent::Type::PointerUp:
                s.pointer = e.position;
                s.held = false;
                s.released = true;
                break;
            case InputEvent::Type::PointerMove:
                s.pointer = e.position;
                break;
            default:
                break;
        }
    }
}

void Input::Reset() {
    state() = InputState{};
}

const std::vector<InputEvent>& Input::events() {
    return state().frame;
}
Vec2 Input::pointerPosition() {
    return state().pointer;
}
bool Input::pointerHeld() {
    return state().held;
}
bool Input::pointerPressedThisFrame() {
    return state().pressed;
}
bool Input::pointerReleasedThisFrame() {
    return state().released;
}

}  // namespace engine
