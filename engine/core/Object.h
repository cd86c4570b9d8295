// Every engine object (game objects and components) registers in one table of generational
// slots, so references to it can be held weakly: a destroyed object reads as none, never dangles.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Check.h"

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: a default id is "none"

    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // The live object behind an id, or nullptr once it was destroyed. Inline: every weak
    // reference reads through it. A slot's generation is never 0, so a default id finds none.
    static Object* Resolve(ObjectId id) {
        if (id.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    // How many objects are alive now; a run leaves none of its own behind.
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct IdRegistry;

    // The registry's table, as Resolve reads it: plain values, so that they hold before any
    // constructor has run and objects may be made during static initialisation.
    static inline const Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;

    ObjectId id_;
};

// A weak reference to an object of type T (or a subclass). Reads as none once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    // Reaching through a reference to a destroyed object is a fault that stops the operation.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        ENGINE_CHECK_OR_STOP(object, "reached through a reference to a destroyed object");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace engine
