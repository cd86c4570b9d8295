/*
 * Works through the frame's input events in order, after one canvas update. A wheel event or press
 * is resolved to the object under the point, interface before world, and then to the nearest
 * ancestor with an enabled handler. A press stores its down, click and drag targets beside data_,
 * and the moves and release that follow are sent to those stored targets, wherever the pointer has
 * gone. Handlers run arbitrary code, so targets are kept as Refs and read again before use.
 */
#include "engine/ui/EventSystem.h"

#include <climits>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The live event systems: each is a module of one runtime and goes with it, so the count is
// back at 0 when the last runtime ends.
int g_count = 0;

// A component that is disabled or inactive does not count, so HandlerFor goes on to the ancestors
// and the event can land further up.
template <class Handler>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (dynamic_cast<const Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object that handles an event aimed at `from`: itself or its nearest ancestor with a handler.
template <class Handler>
GameObject* HandlerFor(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every enabled handler on the object; handlers may change or destroy anything.
template <class Handler, class F>
void Send(GameObject* target, F&& call) {
    if (!target) return;
    // The handlers are called from a copy of the list, since one that adds or removes a component
    // would invalidate an iterator over components().
    std::vector<Ref<Component>> components;
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        // The state is tested just before each call, so a handler that an earlier one switched off
        // is skipped. A null c casts to a null h and is never dereferenced.
        if (auto* h = dynamic_cast<Handler*>(c); h && c->isActiveAndEnabled()) call(*h);
    }
}

bool ReceivesInput(const Canvas& canvas) {
    auto* raycaster = canvas.GetComponent<CanvasRaycaster>();
    return raycaster && raycaster->enabled();
}

}  // namespace

EventSystem::EventSystem() {
    ++g_count;
}

EventSystem::~EventSystem() {
    --g_count;
}

EventSystem* EventSystem::current() {
    return Runtime::Exists() ? Runtime::Current().GetModule<EventSystem>() : nullptr;
}

int EventSystem::count() {
    return g_count;
}

GameObject* EventSystem::PickUi(Vec2 screen) const {
    std::vector<CanvasItem> items = GraphicsInDrawOrder();
    // Last drawn is tested first. A graphic that fails a test is passed over rather than ending
    // the search, so the point goes through it to whatever lies behind.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic& g = *it->graphic;
        if (!g.raycastTarget || !it->blocksRaycasts || !ReceivesInput(*it->canvas)) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        if (g.Raycast(screen)) return &g.gameObject();
    }
    return nullptr;
}

GameObject* EventSystem::Pick(Vec2 screen, const Camera** camera) const {
    // Cleared before the interface is tested, so the camera stays null for interface hits and
    // misses and is set only together with a world object.
    if (camera) *camera = nullptr;
    if (GameObject* ui = PickUi(screen)) return ui;
    const Camera* main = Camera::main();
    if (!main || !worldPicker_) return nullptr;
    GameObject* hit = worldPicker_(main->ScreenToWorldPoint(Vec3{screen}).xy());
    if (hit && camera) *camera = main;
    return hit;
}

// A candidate without a sprite gets INT_MIN and ranks below those with a higher order. With orders
// 2, 5, 5 and z 0, 3, 1 the third wins: 5 beats 2, then z 1 beats z 3. On a full tie the earlier
// candidate stays.
GameObject* EventSystem::Topmost(const std::vector<GameObject*>& candidates) {
    GameObject* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (GameObject* go : candidates) {
        auto* sprite = go->GetComponentInChildren<SpriteRenderer>();
        int order = sprite ? sprite->sortingOrder : INT_MIN;
        float z = go->transform().position().z;
        // The first candidate is taken through !best, as an order of INT_MIN or a negative one
        // would not beat the starting bestOrder of 0.
        if (!best || order > bestOrder || (order == bestOrder && z < bestZ)) {
            best = go;
            bestOrder = order;
            bestZ = z;
        }
    }
    return best;
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* previous = selected_.Get();
    // Stored before the callbacks, so selected() already gives the new object inside OnDeselect,
    // and selecting that object again from a handler returns at once.
    selected_ = object;
    Send<SelectHandler>(previous, [](SelectHandler& h) { h.OnDeselect(); });
    Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DispatchInput() {
    // Runs once, ahead of the loop: changes that a handler makes are not followed by another
    // update here before the next event is picked.
    Canvas::UpdateAll();
    for (const InputEvent& e : Input::events()) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                PointerDown(e.position);
                break;
            case InputEvent::Type::PointerMove:
                PointerMove(e.position);
                break;
            case InputEvent::Type::PointerUp:
                PointerUp(e.position);
                break;
            case InputEvent::Type::Wheel:
                Scroll(e.position, e.wheel);
                break;
            case InputEvent::Type::Text:
            case InputEvent::Type::KeyDown:
                Keyboard(e);
                break;
        }
    }
}

void EventSystem::PointerDown(Vec2 at) {
    if (pressed_) PointerUp(data_.position);  // a lost release: finish the last press first
    data_ = {};
    data_.position = data_.pressPosition = at;
    pressed_ = clickEligible_ = true;
    const Camera* camera = nullptr;
    GameObject* hit = Pick(at, &camera);
    data_.pressCamera = camera;
    data_.pressTarget = hit;
    // HandlerFor gives nullptr when nothing selectable was hit, so a press elsewhere takes the
    // selection, and with it the keyboard, from the current object.
    SetSelected(HandlerFor<SelectHandler>(hit));
    // The three targets are looked up separately and can differ: a press on a button inside a
    // draggable list may click the button yet drag the list.
    downTarget_ = HandlerFor<PointerDownHandler>(hit);
    clickTarget_ = HandlerFor<PointerClickHandler>(hit);
    dragTarget_ = HandlerFor<DragHandler>(hit);
    Send<PointerDownHandler>(downTarget_.Get(),
                             [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::PointerMove(Vec2 at) {
    // Kept up to date without a press too, so the next delta starts from the latest position.
    data_.delta = at - data_.position;
    data_.position = at;
    if (!pressed_) return;
    // The distance is measured from the press, not from the last move. A press at (100, 100) moved
    // to (106, 108) has gone exactly 10 and counts as a drag. The click is lost even without a
    // drag target, and moving back does not restore it.
    if (!data_.dragging && Vec2::Distance(at, data_.pressPosition) >= kDragThreshold) {
        clickEligible_ = false;
        if (dragTarget_) {
            data_.dragging = true;
            Send<BeginDragHandler>(dragTarget_.Get(),
                                   [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
        }
    }
    // The move that starts the drag also sends the first OnDrag, right after OnBeginDrag.
    if (data_.dragging)
        Send<DragHandler>(dragTarget_.Get(), [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerUp(Vec2 at) {
    if (!pressed_) return;
    // A release at a new point is first played as a move, so it can still cross the threshold or
    // deliver a last OnDrag. This must precede clearing pressed_, without which PointerMove stops
    // early.
    if (at != data_.position) PointerMove(at);
    pressed_ = false;
    Send<PointerUpHandler>(downTarget_.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares handlers, not the objects hit, so pressing one child of a clickable object and
    // releasing on another still clicks. A drag has already cleared clickEligible_, so one press
    // never ends in both a click and an OnEndDrag.
    if (clickEligible_ && clickTarget_ &&
        HandlerFor<PointerClickHandler>(Pick(at)) == clickTarget_.Get())
        Send<PointerClickHandler>(clickTarget_.Get(),
                                  [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        Send<EndDragHandler>(dragTarget_.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared after OnEndDrag, so its handlers still see dragging as true.
    data_.dragging = false;
    downTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

void EventSystem::Scroll(Vec2 at, float amount) {
    // Uses its own event data, so turning the wheel during a press leaves the drag state in data_
    // alone.
    PointerEventData e;
    e.position = at;
    e.scrollDelta = amount;
    const Camera* camera = nullptr;
    GameObject* hit = Pick(at, &camera);
    e.pressCamera = camera;
    Send<ScrollHandler>(HandlerFor<ScrollHandler>(hit), [&](ScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Keyboard(const InputEvent& e) {
    Send<SelectHandler>(selected_.Get(), [&](SelectHandler& h) {
        if (e.type == InputEvent::Type::Text)
            h.OnTextInput(e.text);
        else
            h.OnKey(e.key);
    });
}

// Drops the press and the selection without calling any handler. With pressed_ false, a release
// that arrives later is ignored. The world picker is kept.
void EventSystem::SceneUnloaded() {
    pressed_ = false;
    data_ = {};
    downTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
    selected_.Reset();
}

}  // namespace engine
