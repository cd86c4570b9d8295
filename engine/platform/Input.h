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

    static InputEvent Pointer(Type type, Vec2 position) {
        InputEvent e;
        e.type = type;
        e.position = position;
        return e;
    }
    static InputEvent Scroll(Vec2 position, float wheel) {
        InputEvent e = Pointer(Type::Wheel, position);
        e.wheel = wheel;
        return e;
    }
    static InputEvent Typed(std::string text) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent Pressed(Key key) {
        InputEvent e;
        e.type = Type::KeyDown;
        e.key = key;
        return e;
    }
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
