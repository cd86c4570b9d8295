// Turns the frame's pointer and keyboard events into calls on the objects they concern. A press
// goes to what is drawn on top at the point: canvases by sorting order, later siblings first;
// where no user interface is hit, the world picker (the physics point pick through the main
// camera) names the world object. A click is a press and release on the same target that moved
// less than the drag threshold; moving further begins a drag instead. The selected object (a
// focused input field) gets the keyboard. One event system serves the scene at a time.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/EngineModule.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class EventSystem : public EngineModule {
public:
    static constexpr float kDragThreshold = 10;  // pixels
    // The world object under a world point (highest sprite order, then nearest), or nullptr.
    using WorldPicker = std::function<GameObject*(Vec2 worldPoint)>;

    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();
    // How many event systems exist (one serves the scene).
    static int count();

    void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
    // Of the objects under a world point, the one drawn on top: the highest sprite sorting
    // order, then the nearest z. For pickers to rank their overlaps with.
    static GameObject* Topmost(const std::vector<GameObject*>& candidates);

    // What a pointer at the screen point would hit: a user-interface object, else a world
    // object, else nullptr. worldCamera is set to the main camera for world hits.
    GameObject* Pick(Vec2 screen, const Camera** camera = nullptr) const;
    // The user-interface object drawn on top at the point that takes hits.
    GameObject* PickUi(Vec2 screen) const;

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    bool dragging() const { return data_.dragging; }

    void DispatchInput() override;
    void SceneUnloaded() override;

private:
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    void Scroll(Vec2 at, float amount);
    void Keyboard(const InputEvent& e);

    WorldPicker worldPicker_;
    PointerEventData data_;
    bool pressed_ = false;
    bool clickEligible_ = false;
    Ref<GameObject> downTarget_;   // got the pointer-down, gets the pointer-up
    Ref<GameObject> clickTarget_;  // would get the click
    Ref<GameObject> dragTarget_;
    Ref<GameObject> selected_;
};

}  // namespace engine
