// Runs the lifecycle steps: creation and enable on activation, start passes, the per-frame
// phases, and deferred or immediate destruction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class Lifecycle {
public:
    // While a scene or a template copy is being built, activation waits: it is suspended for
    // the life of this guard, however the building ends.
    class Suspension {
    public:
        explicit Suspension(Lifecycle& lifecycle) : lifecycle_(lifecycle) {
            ++lifecycle_.suspended_;
        }
        ~Suspension() { --lifecycle_.suspended_; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        Lifecycle& lifecycle_;
    };
    bool suspended() const { return suspended_ > 0; }

    // Moves on whenever what the per-frame walks visit may have changed: an object made,
    // destroyed, moved in the hierarchy or (de)activated; a component added, removed, enabled,
    // disabled, started or marked for destruction. Walks that saw the same count see the same.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void HierarchyChanged() { ++hierarchyVersion_; }

    // Brings every component of the subtree to the state its flags ask for: creation step if
    // due, enable or disable step, start queued.
    void Refresh(GameObject& root);
    void Refresh(Component& component);

    void RunStartPass();

    void MarkForDestroy(GameObject& object, double delaySeconds);
    void MarkForDestroy(Component& component);
    void RunDeferredDestroys();
    void DestroyNow(GameObject& object);
    // Destroys several objects at once: all disable steps, then all destroy steps, then removal.
    void DestroyNow(const std::vector<Ref<GameObject>>& objects);
    void DestroyNow(Component& component);
    // Frees an inert prototype tree; needs no runtime.
    static void FreePrototype(GameObject& root) { Free(root); }

private:
    struct Pending {
        ObjectId target;
        double due;
    };

    void Deactivate(GameObject& object);
    void RunDestroySteps(GameObject& object);
    static void Free(GameObject& object);

    int suspended_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Pending> destroyQueue_;
};

}  // namespace engine
