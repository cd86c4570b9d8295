/*
 * Takes components through their awake, enable, start, disable and destroy steps, and frees game
 * objects. Refresh compares the state a component should have with its flags and runs the steps
 * that are due; one that goes live unstarted is queued for RunStartPass. Deferred destruction is
 * queued by MarkForDestroy and carried out by RunDeferredDestroys through DestroyNow, which
 * immediate destruction calls directly. Flags change before the matching hook runs, because a hook
 * may call back into this class.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Can be called at any time a flag or the hierarchy changed: with nothing to change it runs no
// hook. Awake depends only on the object being active, so a disabled component is woken too, but
// not enabled.
void Lifecycle::Refresh(Component& component) {
    GameObject& go = component.gameObject();
    if (go.IsPrototype() || suspended()) return;
    Ref<Component> self(&component);
    const bool active = go.activeInHierarchy();
    if (active && !component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        if (!self) return;
    }
    // The hierarchy is asked again because Awake may have deactivated the object; enabled_ and
    // markedForDestroy_ are likewise read only now.
    const bool shouldBeLive =
        active && component.enabled_ && go.activeInHierarchy() && !component.markedForDestroy_;
    if (shouldBeLive != component.live_) HierarchyChanged();
    if (shouldBeLive && !component.live_) {
        component.live_ = true;
        // startQueued_ keeps a component that is enabled, disabled and enabled again before the
        // start pass from being queued twice.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.push_back(self);
        }
        component.OnEnable();
    } else if (!shouldBeLive && component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    // OnEnable or OnDisable may have destroyed the component, hence the test of self. Merely
    // disabling it leaves its routines running.
    if (self && !go.activeInHierarchy()) Runtime::Current().routines().StopAll(component);
}

void Lifecycle::Refresh(GameObject& root) {
    if (root.IsPrototype() || suspended()) return;
    Ref<GameObject> self(&root);
    // Components may add components or children while their steps run: walk by index and
    // re-check that each child still belongs here.
    for (std::size_t i = 0; self && i < root.components_.size(); ++i) Refresh(*root.components_[i]);
    if (!self) return;
    // A snapshot, since refreshing one child may add, move or destroy others; the parent test
    // below skips those that have moved away.
    std::vector<Ref<GameObject>> children;
    for (Transform* c : root.transform().children()) children.emplace_back(&c->gameObject());
    for (auto& child : children)
        if (child && child->transform().parent() == &root.transform()) Refresh(*child);
}

void Lifecycle::RunStartPass() {
    // Components made by a start step start in the same pass, so none is left unstarted when
    // the physics step reports its first contacts.
    while (!startQueue_.empty()) {
        // The queue is moved out because Start may append to it, which would invalidate a loop
        // running over it directly.
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the tests below, so a component dropped here for not being live is
            // queued again when it next goes live.
            c->startQueued_ = false;
            if (c->started_ || !c->live_ || c->markedForDestroy_) continue;
            c->started_ = true;
            HierarchyChanged();
            c->Start();
        }
    }
}

void Lifecycle::MarkForDestroy(GameObject& object, double delaySeconds) {
    // A delayed destruction marks nothing yet, so the object keeps receiving events until it is
    // due. Without a delay the whole subtree is marked at once.
    if (delaySeconds <= 0) {
        HierarchyChanged();
        std::vector<Transform*> stack{&object.transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().markedForDestroy_ = true;
            for (const auto& c : t->gameObject().components_) c->markedForDestroy_ = true;
            for (Transform* child : t->children()) stack.push_back(child);
        }
    }
    // Scaled time: at clock 10 with a delay of 2.5 the entry is due at 12.5.
    destroyQueue_.push_back({object.Id(), Runtime::Current().clock().time + delaySeconds});
}

void Lifecycle::MarkForDestroy(Component& component) {
    component.markedForDestroy_ = true;
    HierarchyChanged();
    destroyQueue_.push_back({component.Id(), Runtime::Current().clock().time});
}

void Lifecycle::RunDeferredDestroys() {
    if (destroyQueue_.empty()) return;
    const double now = Runtime::Current().clock().time;
    std::vector<Pending> due, later;
    // The small tolerance absorbs rounding in summed frame times: an entry due at 12.5 still goes
    // at 12.4999999999.
    for (const Pending& p : destroyQueue_) (p.due <= now + 1e-9 ? due : later).push_back(p);
    // Replaced before any hook runs, so a Destroy called from one joins the new queue and waits
    // for the next pass.
    destroyQueue_ = std::move(later);
    std::vector<Ref<GameObject>> objects;
    for (const Pending& p : due) {
        Object* target = Object::Resolve(p.target);
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            objects.emplace_back(go);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            // Components go one by one in queue order, ahead of the objects, which are gathered
            // for a single batch.
            DestroyNow(*c);
        }
    }
    DestroyNow(objects);
}

void Lifecycle::Deactivate(GameObject& object) {
    HierarchyChanged();
    for (const auto& c : object.components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        // Stops routines even of components that weren't live, since a disabled component may own
        // some.
        Runtime::Current().routines().StopAll(*c);
    }
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        Deactivate(child->gameObject());
}

void Lifecycle::RunDestroySteps(GameObject& object) {
    // A component that never woke, because its object was never active, is freed without
    // OnDestroy.
    for (const auto& c : object.components_)
        if (c->awoken_) c->OnDestroy();
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        RunDestroySteps(child->gameObject());
}

void Lifecycle::DestroyNow(GameObject& object) {
    DestroyNow(std::vector<Ref<GameObject>>{&object});
}

void Lifecycle::DestroyNow(const std::vector<Ref<GameObject>>& objects) {
    std::vector<Ref<GameObject>> batch;
    for (const auto& ref : objects) {
        GameObject* object = ref.Get();
        // Skips objects already being destroyed. Given a parent and then its child, the child was
        // flagged with the parent's subtree and is freed along with it.
        if (!object || object->destroying_) continue;
        std::vector<Transform*> stack{&object->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().destroying_ = true;
            t->gameObject().markedForDestroy_ = true;
            for (Transform* child : t->children()) stack.push_back(child);
        }
        batch.push_back(ref);
    }
    // Disable steps of the whole batch come before the first destroy step, so OnDestroy finds the
    // other objects of the batch disabled but not yet freed. Prototypes get neither step. Refs are
    // tested again in each loop because hooks may destroy objects.
    for (const auto& ref : batch) {
        if (ref && !ref->IsPrototype()) Deactivate(*ref);
    }
    for (const auto& ref : batch) {
        if (ref && !ref->IsPrototype()) RunDestroySteps(*ref);
    }
    // One pass over each sibling list, so destroying many objects stays linear.
    std::vector<std::vector<Transform*>*> lists;
    for (const auto& ref : batch) {
        if (!ref) continue;
        auto* siblings = ref->transform().Siblings();
        // Three doomed children of one parent share a list, which is collected once and swept
        // once.
        if (siblings && std::find(lists.begin(), lists.end(), siblings) == lists.end())
            lists.push_back(siblings);
    }
    // Must precede the freeing below: the test reads each object through its transform.
    for (auto* list : lists)
        std::erase_if(*list, [](Transform* t) { return t->gameObject().destroying_; });
    for (const auto& ref : batch) {
        if (!ref) continue;
        ref->transform().parent_ = nullptr;
        Free(*ref);
    }
    HierarchyChanged();
}

void Lifecycle::DestroyNow(Component& component) {
    GameObject& go = component.gameObject();
    if (component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
    Runtime::Current().routines().StopAll(component);
    if (component.awoken_) component.OnDestroy();
    // Forget has to come before the erase, which deletes the component and leaves the reference
    // dangling.
    go.Forget(component);
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
    HierarchyChanged();
}

// Runs no hooks; those are done by now. Children are freed before their parent, depth first.
void Lifecycle::Free(GameObject& object) {
    for (Transform* child : object.transform().children()) {
        child->parent_ = nullptr;
        Free(child->gameObject());
    }
    // These pointers now refer to freed transforms, so they are dropped before the object's own
    // components go.
    object.transform().children_.clear();
    // Components go in reverse order of addition; the transform, added first, goes last.
    object.ForgetAll();
    while (!object.components_.empty()) object.components_.pop_back();
    // Pairs with the new in CreateIn.
    delete &object;
}

}  // namespace engine
