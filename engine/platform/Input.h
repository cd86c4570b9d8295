// Pointer and keyboard input of the current frame. The platform backend (or the script driver)
// queues raw events; at frame start they become this frame's events and polled state.
// Screen positions are in pixels with the origin at the bottom-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key { None, Enter, Backspace, Delete, Escape, Left, Right, Home, End, Tab };

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, Wheel, Text, KeyDown };
    Type type = Type::PointerMove;
    Vec2 position;     // pointer events
    float wheel = 0;   // wheel: positive scrolls content up
    std::string text;  // text: UTF-8 typed this event
    Key key = Key::None;
};

class Input {
public:
    // Queues an event for the next frame.
    static void Push(InputEvent event);
    // Moves the queued events into this frame and updates the polled state.
    static void BeginFrame();
    static void Reset();

    static const std::vector<InputEvent>& events();
    static Vec2 pointerPosition();
    static bool pointerHeld();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
};

}  // namespace engine
