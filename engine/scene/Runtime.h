// The running engine: clocks, scenes, lifecycle, routines and the plugged-in modules, advanced
// one frame at a time in a fixed order. One runtime exists at a time; tests make their own.
// Nothing of a run outlives it: its objects, template prototypes included, and the run-scoped
// state of every module go when it ends.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/EngineModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    Clock& clock() { return clock_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    // In memory until the application opens the file-backed store.
    PreferenceStore& prefs() { return prefs_; }

    template <class T>
    T& AddModule(std::unique_ptr<T> module) {
        T& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // One whole frame of the given real length (capped at Clock::kMaxFrameDelta). When stop
    // answers true after a fixed step, the frame ends there and Frame returns false: a slow
    // frame of many steps need not run to its end before the program can quit.
    bool Frame(double realDelta, const std::function<bool()>& stop = {});
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifySceneUnloaded();
    // A template's prototype built during this run, freed at its end: the next run builds its
    // own, with that run's layers.
    void KeepPrototype(const GameObject& prototype) { prototypes_.push_back(prototype.Id()); }

    // Every object in search order: active scene roots in creation order, depth-first
    // pre-order by sibling index, then the persistent objects.
    template <class F>
    void ForEachObject(bool includeInactive, F&& f) const;

private:
    // The receivers of one frame phase as last gathered, and the hierarchy version they show.
    static constexpr std::uint64_t kNotGathered = ~std::uint64_t{0};
    struct PhaseReceivers {
        std::uint64_t version = kNotGathered;
        std::vector<Ref<Component>> components;
    };

    template <class M>
    void ForEachModule(M method);
    void FixedStep();
    template <class Step>
    void RunFramePhase(FramePhase phase, Step step);

    Clock clock_;
    Lifecycle lifecycle_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    PreferenceStore prefs_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::array<PhaseReceivers, 3> phaseReceivers_;
    std::vector<ObjectId> prototypes_;
    Runtime* previous_ = nullptr;
};

namespace detail {
template <class F>
bool VisitTree(const Transform& t, bool includeInactive, F& f) {
    const GameObject& go = t.gameObject();
    if (!includeInactive && !go.activeSelf()) return false;
    if (f(const_cast<GameObject&>(go))) return true;
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (VisitTree(*t.GetChild(i), includeInactive, f)) return true;
    return false;
}
}  // namespace detail

// f returns true to stop.
template <class F>
void Runtime::ForEachObject(bool includeInactive, F&& f) const {
    auto& self = const_cast<Runtime&>(*this);
    for (const Scene* scene : {&self.scenes_.active(), &self.scenes_.persistent()})
        for (std::size_t i = 0; i < scene->roots().size(); ++i)
            if (detail::VisitTree(*scene->roots()[i], includeInactive, f)) return;
}

// Components of type T over the loaded scenes and persistent objects, in search order;
// active objects only unless asked; enabled or not.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Runtime::Current().ForEachObject(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

}  // namespace engine
