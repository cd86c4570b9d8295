/*
 * Builds game objects, keeps their listener and receiver lists in step with their components, and
 * provides the functions that destroy objects or carry them across scenes. The Create overloads
 * end in CreateIn, and both CreateIn and Attach add components through Adopt; Lifecycle undoes
 * that with Forget or ForgetAll. The contact counters are shared by all objects, so what Adopt
 * adds must be subtracted again when a component goes.
 */
#include "engine/scene/GameObject.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// How many contact receivers there are, in all objects, for each kind of contact callback.
std::array<int, kContactKinds> g_contactHandlerCounts{};

// A class taking OnCollisionEnter2D (kind 0) and OnTriggerEnter2D (kind 3) has bits 1 | 8 = 9, so
// counters 0 and 3 move by delta.
void CountContactHandlers(unsigned bits, int delta) {
    for (int kind = 0; kind < kContactKinds; ++kind)
        if (bits & (1u << kind)) g_contactHandlerCounts[kind] += delta;
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent,
                               std::unique_ptr<Transform> transform) {
    // A child takes its parent's scene, so a child made under a prototype is a prototype too.
    Scene* scene = parent ? parent->gameObject().scene_ : &Runtime::Current().scenes().active();
    return CreateIn(scene, std::move(name), parent, std::move(transform));
}

GameObject* GameObject::CreateIn(Scene* scene, std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform) {
    auto* go = new GameObject(std::move(name), scene);  // freed by Lifecycle::Free
    // transform_ must be set before Adopt, which may raise a counter on it. Adopting the transform
    // first also makes it the first entry of components_.
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    go->Adopt(std::move(transform));
    go->transform_->parent_ = parent;
    if (auto* siblings = go->transform_->Siblings()) siblings->push_back(go->transform_);
    if (scene) {
        Lifecycle& lifecycle = Runtime::Current().lifecycle();
        lifecycle.HierarchyChanged();
        // Comes last because it can run Awake and OnEnable, which must find the object already
        // linked to its parent and siblings.
        lifecycle.Refresh(*go->transform_);
    }
    return go;
}

bool GameObject::activeInHierarchy() const {
    // The flag of each ancestor counts: one inactive parent makes the whole subtree inactive,
    // whatever activeSelf_ says below it.
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (IsPrototype()) return;
    Lifecycle& lifecycle = Runtime::Current().lifecycle();
    lifecycle.HierarchyChanged();
    lifecycle.Refresh(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    // Runs for prototypes too, so their classes also count in g_contactHandlerCounts.
    Adopt(std::move(component));
    if (IsPrototype()) return c;
    Lifecycle& lifecycle = Runtime::Current().lifecycle();
    lifecycle.HierarchyChanged();
    // Awake and OnEnable may have run by the time the caller gets the pointer; Start waits for the
    // start pass.
    lifecycle.Refresh(*c);
    return c;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
    if (component->HasTransformHandler()) {
        transformListeners_.push_back(component.get());
        if (component->FollowsSimulatedPoses()) ++transform_->simulatedPoseFollowers_;
    }
    if (const unsigned handlers = component->ContactHandlers()) {
        contactReceivers_.push_back(component.get());
        contactHandlers_ |= handlers;
        CountContactHandlers(handlers, 1);
    }
    components_.push_back(std::move(component));
}

// Asks the component's virtual functions what Adopt had counted, so it must run while the
// component still exists.
void GameObject::Forget(const Component& component) {
    if (std::erase(transformListeners_, &component) && component.FollowsSimulatedPoses())
        --transform_->simulatedPoseFollowers_;
    if (!std::erase(contactReceivers_, &component)) return;
    CountContactHandlers(component.ContactHandlers(), -1);
    // The mask is rebuilt, not cleared bit by bit, because receivers can share a bit. With
    // receivers of bits 1 and 9, forgetting the second must leave 1, not 0.
    contactHandlers_ = 0;
    for (const Component* c : contactReceivers_) contactHandlers_ |= c->ContactHandlers();
}

void GameObject::ForgetAll() {
    transformListeners_.clear();
    transform_->simulatedPoseFollowers_ = 0;
    // Only the shared counters need the components one by one; the object's own lists and mask are
    // simply emptied.
    for (const Component* c : contactReceivers_) CountContactHandlers(c->ContactHandlers(), -1);
    contactReceivers_.clear();
    contactHandlers_ = 0;
}

bool GameObject::AnyHasContactHandler(bool trigger, ContactPhase phase) {
    return g_contactHandlerCounts[ContactKind(trigger, phase)] > 0;
}

// Changes scene pointers only. Children stay in their parent's list, so the caller has just the
// root to move between sibling lists.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject().SetSceneRecursive(scene);
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Runtime::Current().lifecycle().MarkForDestroy(*object, delaySeconds);
}

void Destroy(Component* component) {
    if (!component) return;
    // The object keeps a raw pointer to its transform and dereferences it freely, so the transform
    // may go only with the object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Can't destroy Transform component of '{}'.", component->gameObject().name());
        return;
    }
    Runtime::Current().lifecycle().MarkForDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Runtime::Current().lifecycle().DestroyNow(*object);
}

void DestroyImmediate(const std::vector<GameObject*>& objects) {
    // Refs let the batch skip an object that a disable or destroy step of another one has already
    // freed.
    Runtime::Current().lifecycle().DestroyNow(
        std::vector<Ref<GameObject>>(objects.begin(), objects.end()));
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '{}'.", object->name());
        return;
    }
    Scene& persistent = Runtime::Current().scenes().persistent();
    if (object->scene() == &persistent) return;
    // Siblings() is asked before the scene changes for the list to leave, and again afterwards for
    // the list to join. Swapping these steps would search the wrong list.
    std::erase(*object->transform().Siblings(), &object->transform());
    object->SetSceneRecursive(&persistent);
    object->transform().Siblings()->push_back(&object->transform());
    Runtime::Current().lifecycle().HierarchyChanged();
}

}  // namespace engine
