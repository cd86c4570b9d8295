// What the event system tells components about the pointer, and the interfaces through which it
// tells them. A component implements the interfaces it cares about; an event goes to the first
// object, from the one hit up through its ancestors, that has an enabled handler for it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                   // since the previous pointer event
    float scrollDelta = 0;        // wheel: positive moves the view up
    Ref<GameObject> pressTarget;  // the object the pointer went down on
    // The camera of the press: the main camera for world objects, none for screen overlays.
    Ref<Camera> pressCamera;
    bool dragging = false;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};
// The selected object (the focused input field) gets the keyboard and hears when it loses focus.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(const std::string& /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
};

}  // namespace engine
