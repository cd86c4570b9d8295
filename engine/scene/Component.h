// The base of every behaviour attached to a game object. The engine calls the lifecycle hooks
// below in a fixed frame order; components override the ones they need.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// The per-frame steps, as bits: the runtime calls a step only on components that override it.
enum FramePhase : unsigned { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4 };

// The three moments of a contact between two colliders.
enum class ContactPhase : unsigned char { Enter, Stay, Exit };

// Each kind (collision or trigger) and moment of a contact, numbered, and as a bit.
constexpr int kContactKinds = 6;
constexpr int ContactKind(bool trigger, ContactPhase phase) {
    return static_cast<int>(phase) + (trigger ? 3 : 0);
}
constexpr unsigned ContactBit(bool trigger, ContactPhase phase) {
    return 1u << ContactKind(trigger, phase);
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable step has run.
    bool isActiveAndEnabled() const { return live_; }
    // Live and past its start step: what updates require.
    bool ReceivesEvents() const { return live_ && started_ && !markedForDestroy_; }
    // Contact callbacks also reach components marked for destruction: the contact happened while
    // the object was still in the world.
    bool ReceivesContacts() const { return live_ && started_; }
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    // Run-time type information, filled in by ENGINE_COMPONENT.
    virtual const char* ClassName() const = 0;
    // Whether the class overrides the callback of that kind and phase: stays nobody takes are
    // not recorded, and a contact's moment that nobody takes is not dispatched.
    virtual bool HasContactHandler(bool /*trigger*/, ContactPhase) const { return false; }
    // Whether it overrides any trigger, or any collision, callback.
    bool HasTriggerHandler() const { return HasAnyContactHandler(true); }
    bool HasCollisionHandler() const { return HasAnyContactHandler(false); }
    // Whether the class overrides OnTransformChanged: transform writes tell only those.
    virtual bool HasTransformHandler() const { return true; }
    // Whether the poses the physics step writes back concern this component. Bodies and shapes
    // say no: the step put them where the write says.
    virtual bool FollowsSimulatedPoses() const { return true; }
    virtual unsigned FramePhases() const {
        return kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;
    }

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    // Called when this object's transform or an ancestor's was written by code.
    virtual void OnTransformChanged() {}
    // The state this component describes in a scene dump.
    virtual void Describe(nlohmann::json& /*out*/) const {}

    // Timed routines owned by this component: stopped when it is destroyed or its object is
    // deactivated, not when it is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Parameterless operations published under this component's name, the way scene content
    // binds buttons and the script driver reaches components.
    void PublishAction(std::string name, std::function<void()> action);
    bool InvokeAction(std::string_view name);
    std::vector<std::string> ActionNames() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Lifecycle;

    bool HasAnyContactHandler(bool trigger) const {
        return HasContactHandler(trigger, ContactPhase::Enter) ||
               HasContactHandler(trigger, ContactPhase::Stay) ||
               HasContactHandler(trigger, ContactPhase::Exit);
    }
    // The ContactBit of each callback the class overrides.
    unsigned ContactHandlers() const {
        unsigned bits = 0;
        for (bool trigger : {false, true})
            for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit})
                if (HasContactHandler(trigger, phase)) bits |= ContactBit(trigger, phase);
        return bits;
    }

    struct Action {
        std::string name;
        std::function<void()> run;
    };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool markedForDestroy_ = false;
    bool startQueued_ = false;
    std::vector<Action> actions_;
};

namespace detail {
// Whether T overrides Component::Method. An override that cannot be seen from here (private or
// protected) counts as one.
#define ENGINE_DETAIL_OVERRIDES(T, Method)                                              \
    [] {                                                                                \
        if constexpr (requires { &T::Method; })                                         \
            return !std::is_same_v<decltype(&T::Method), decltype(&Component::Method)>; \
        else                                                                            \
            return true;                                                                \
    }()

template <class T>
constexpr bool OverridesContact(bool trigger, ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? ENGINE_DETAIL_OVERRIDES(T, OnTriggerEnter2D)
                           : ENGINE_DETAIL_OVERRIDES(T, OnCollisionEnter2D);
        case ContactPhase::Stay:
            return trigger ? ENGINE_DETAIL_OVERRIDES(T, OnTriggerStay2D)
                           : ENGINE_DETAIL_OVERRIDES(T, OnCollisionStay2D);
        case ContactPhase::Exit:
            return trigger ? ENGINE_DETAIL_OVERRIDES(T, OnTriggerExit2D)
                           : ENGINE_DETAIL_OVERRIDES(T, OnCollisionExit2D);
    }
    return true;
}
template <class T>
constexpr bool OverridesTransformChanged() {
    return ENGINE_DETAIL_OVERRIDES(T, OnTransformChanged);
}
template <class T>
constexpr unsigned FramePhasesOf() {
    return (ENGINE_DETAIL_OVERRIDES(T, FixedUpdate) ? kFixedUpdatePhase : 0u) |
           (ENGINE_DETAIL_OVERRIDES(T, Update) ? kUpdatePhase : 0u) |
           (ENGINE_DETAIL_OVERRIDES(T, LateUpdate) ? kLateUpdatePhase : 0u);
}
#undef ENGINE_DETAIL_OVERRIDES
}  // namespace detail

}  // namespace engine

// Declares a component class's run-time type information. Put it first in the class body.
#define ENGINE_COMPONENT(Type)                                                          \
public:                                                                                 \
    static constexpr const char* StaticClassName() {                                    \
        return #Type;                                                                   \
    }                                                                                   \
    const char* ClassName() const override {                                            \
        return #Type;                                                                   \
    }                                                                                   \
    bool HasContactHandler(bool trigger, ::engine::ContactPhase phase) const override { \
        return ::engine::detail::OverridesContact<Type>(trigger, phase);                \
    }                                                                                   \
    bool HasTransformHandler() const override {                                         \
        return ::engine::detail::OverridesTransformChanged<Type>();                     \
    }                                                                                   \
    unsigned FramePhases() const override {                                             \
        return ::engine::detail::FramePhasesOf<Type>();                                 \
    }                                                                                   \
                                                                                        \
private:
