// A runtime with the event system on a 1080 x 1920 screen, and pointer helpers that go through
// the platform input queue like real events.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine::test {

// What the platform does at the start of every frame.
class InputFrame : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() { SetScreen(1080, 1920); }
    ~UiTest() override {
        Input::Reset();
        SetScreen(1080, 1920);
    }

    static void SetScreen(int w, int h) {
        Screen::Set(w, h, {0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    void Frame() { rt.Frame(1.0 / 60.0); }
    void Push(InputEvent::Type type, Vec2 at) {
        InputEvent e;
        e.type = type;
        e.position = at;
        Input::Push(e);
    }
    void Down(Vec2 at) {
        Push(InputEvent::Type::PointerDown, at);
        Frame();
    }
    void Move(Vec2 at) {
        Push(InputEvent::Type::PointerMove, at);
        Frame();
    }
    void Up(Vec2 at) {
        Push(InputEvent::Type::PointerUp, at);
        Frame();
    }
    void Click(Vec2 at) {
        Down(at);
        Up(at);
    }

    Runtime rt;
    InputFrame& input = rt.AddModule(std::make_unique<InputFrame>());
    EventSystem& events = rt.AddModule(std::make_unique<EventSystem>());
};

}  // namespace engine::test
