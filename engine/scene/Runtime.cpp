#include "engine/scene/Runtime.h"

#include <bit>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

constexpr unsigned kAnyPhase = ~0u;

// The components whose per-frame step is due, in search order: only those whose class overrides
// the step. kAnyPhase takes every one, a component without any per-frame step as well.
void GatherReceivers(const Runtime& rt, unsigned phase, std::vector<Ref<Component>>& out) {
    out.clear();
    rt.ForEachObject(false, [&](GameObject& go) {
        for (const auto& c : go.components())
            if (c->ReceivesEvents() && (phase == kAnyPhase || (c->FramePhases() & phase)))
                out.emplace_back(c.get());
        return false;
    });
}

// Steps may create, destroy or re-parent objects while the phase runs: the walk goes over the
// receivers as gathered at its start and checks each one again before its step.
template <class Step>
void Walk(const std::vector<Ref<Component>>& receivers, Step step) {
    for (const auto& ref : receivers)
        if (Component* c = ref.Get(); c && c->ReceivesEvents()) step(*c);
}

template <class Step>
void RunPhase(const Runtime& rt, unsigned phase, Step step) {
    std::vector<Ref<Component>> receivers;
    GatherReceivers(rt, phase, receivers);
    Walk(receivers, step);
}
}  // namespace

// A frame's phase gathers its receivers again only when the hierarchy changed since it last did;
// otherwise the list is the one the walk over the objects would give.
template <class Step>
void Runtime::RunFramePhase(FramePhase phase, Step step) {
    PhaseReceivers& cached = phaseReceivers_[std::countr_zero(static_cast<unsigned>(phase))];
    if (cached.version != lifecycle_.hierarchyVersion()) {
        GatherReceivers(*this, phase, cached.components);
        cached.version = lifecycle_.hierarchyVersion();
    }
    // Taken out for the walk, in case a step runs a frame of its own; put back unless that one
    // gathered a newer list meanwhile.
    std::vector<Ref<Component>> receivers = std::move(cached.components);
    const std::uint64_t version = std::exchange(cached.version, kNotGathered);
    Walk(receivers, step);
    if (cached.version == kNotGathered) {
        cached.components = std::move(receivers);
        cached.version = version;
    }
}

Runtime::Runtime() : previous_(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    scenes_.UnloadAll();
    for (ObjectId id : prototypes_)
        if (auto* prototype = static_cast<GameObject*>(Object::Resolve(id)))
            Lifecycle::FreePrototype(*prototype);
    modules_.clear();
    ENGINE_CHECK(g_current == this, "runtimes must end in the reverse order of their start");
    g_current = previous_;
    // An inner runtime shares the process-wide state of the one around it.
    if (!g_current) RunScopedState::ResetAll();
}

Runtime& Runtime::Current() {
    ENGINE_CHECK_OR_STOP(g_current, "no engine runtime exists: objects live in a Runtime");
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

bool Runtime::Frame(double realDelta, const std::function<bool()>& stop) {
    const int fixedSteps = clock_.BeginFrame(realDelta);
    for (auto& m : modules_) m->BeginFrame();
    lifecycle_.RunStartPass();
    for (int i = 0; i < fixedSteps; ++i) {
        FixedStep();
        if (stop && stop()) return false;
    }
    for (auto& m : modules_) m->DispatchInput();
    lifecycle_.RunStartPass();
    RunFramePhase(kUpdatePhase, [](Component& c) { c.Update(); });
    routines_.RunFramePhase();
    for (auto& m : modules_) m->UpdateTweens();
    RunFramePhase(kLateUpdatePhase, [](Component& c) { c.LateUpdate(); });
    lifecycle_.RunDeferredDestroys();
    for (auto& m : modules_) m->Render();
    routines_.RunEndOfFramePhase();
    scenes_.RunPendingLoad();
    return true;
}

void Runtime::FixedStep() {
    clock_.BeginFixedStep();
    RunFramePhase(kFixedUpdatePhase, [](Component& c) { c.FixedUpdate(); });
    // What the fixed updates made has started before the step can report its contacts.
    lifecycle_.RunStartPass();
    for (auto& m : modules_) m->PhysicsStep(Clock::kFixedStep);
    clock_.EndFixedStep();
    lifecycle_.RunStartPass();
}

void Runtime::NotifyPause(bool paused) {
    RunPhase(*this, kAnyPhase, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::NotifyQuit() {
    RunPhase(*this, kAnyPhase, [](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::NotifySceneUnloaded() {
    for (auto& m : modules_) m->SceneUnloaded();
}

}  // namespace engine
