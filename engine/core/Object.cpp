#include "engine/core/Object.h"

#include <vector>

namespace engine {

// Single-threaded by design: the game runs all objects on its main thread.
struct Object::IdRegistry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;

    // Never destroyed: objects held by static content (template prototypes) may outlive every
    // other static.
    static IdRegistry& Get() {
        static IdRegistry* r = new IdRegistry;
        return *r;
    }
};

Object::Object() {
    IdRegistry& r = IdRegistry::Get();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
        slots_ = r.slots.data();
        slotCount_ = static_cast<std::uint32_t>(r.slots.size());
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
}

Object::~Object() {
    IdRegistry& r = IdRegistry::Get();
    Slot& slot = r.slots[id_.index];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    r.free.push_back(id_.index);
}

std::size_t Object::LiveCount() {
    const IdRegistry& r = IdRegistry::Get();
    return r.slots.size() - r.free.size();
}

}  // namespace engine
