// An object in a scene: a name, a tag, a layer, an active flag, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new empty object: a child of parent, or a new root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same, with a subclass of Transform (user-interface rectangles).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    // Not part of any scene: an inert template prototype.
    bool IsPrototype() const { return scene_ == nullptr; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self and descendants in pre-order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then each ancestor in turn.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components whose class takes contact callbacks, in the order of components(): a
    // contact reaches them without asking every component of the object.
    const std::vector<Component*>& contactReceivers() const { return contactReceivers_; }
    // Whether the class of one of them has the callback of that kind and moment (whether that
    // component is live is asked apart): most moments of most contacts go to nobody.
    bool HasContactHandler(bool trigger, ContactPhase phase) const {
        return contactHandlers_ & ContactBit(trigger, phase);
    }
    // The same for every object there is: a moment that no class anywhere takes reaches nobody.
    static bool AnyHasContactHandler(bool trigger, ContactPhase phase);

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    friend void DontDestroyOnLoad(GameObject*);

    GameObject(std::string name, Scene* scene);
    static GameObject* Create(std::string name, Transform* parent,
                              std::unique_ptr<Transform> transform);
    static GameObject* CreateIn(Scene* scene, std::string name, Transform* parent,
                                std::unique_ptr<Transform> transform);
    template <class F>
    bool VisitPreOrder(bool includeInactive, F&& f) const;
    void SetSceneRecursive(Scene* scene);
    // Lists a new component among the transform listeners and contact receivers its class makes
    // it; Forget takes one out of them again, ForgetAll every one (the object is being freed).
    void Adopt(std::unique_ptr<Component> component);
    void Forget(const Component& component);
    void ForgetAll();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The components that take OnTransformChanged, in the order of components_; the transform
    // counts those that follow simulated poses.
    std::vector<Component*> transformListeners_;
    std::vector<Component*> contactReceivers_;
    unsigned contactHandlers_ = 0;  // the ContactBits of contactReceivers_
};

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<TTransform>());
}

// Visits self and descendants in pre-order; stops when f returns true.
template <class F>
bool GameObject::VisitPreOrder(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    if (f(*this)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject().VisitPreOrder(includeInactive, f)) return true;
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitPreOrder(includeInactive, [&](const GameObject& go) {
        found = go.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitPreOrder(includeInactive, [&](const GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Deferred destruction: takes effect at the end of the frame (or after a delay in scaled
// seconds). Until then the object is still found and still receives callbacks.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
// Immediate destruction: disable and destroy steps at once, then removal.
void DestroyImmediate(GameObject* object);
// Several at once, in the order given: every disable step, then every destroy step, then the
// removal, which goes once over each list of siblings however many leave it.
void DestroyImmediate(const std::vector<GameObject*>& objects);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
