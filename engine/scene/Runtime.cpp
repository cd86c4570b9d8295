#include "engine/scene/Runtime.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

constexpr unsigned kAnyPhase = ~0u;

// The components whose per-frame step is due, gathered first so that steps may create,
// destroy or re-parent objects while the phase runs. Only those whose class overrides the step.
std::vector<Ref<Component>> Receivers(const Runtime& rt, unsigned phase) {
    std::vector<Ref<Component>> out;
    rt.ForEachObject(false, [&](GameObject& go) {
        for (const auto& c : go.components())
            if (c->ReceivesEvents() && (c->FramePhases() & phase)) out.emplace_back(c.get());
        return false;
    });
    return out;
}

template <class Step>
void RunPhase(const Runtime& rt, unsigned phase, Step step) {
    for (auto& ref : Receivers(rt, phase))
        if (Component* c = ref.Get(); c && c->ReceivesEvents()) step(*c);
}
}  // namespace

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

void Runtime::Frame(double realDelta) {
    const int fixedSteps = clock_.BeginFrame(realDelta);
    for (auto& m : modules_) m->BeginFrame();
    lifecycle_.RunStartPass();
    for (int i = 0; i < fixedSteps; ++i) FixedStep();
    for (auto& m : modules_) m->DispatchInput();
    lifecycle_.RunStartPass();
    RunPhase(*this, kUpdatePhase, [](Component& c) { c.Update(); });
    routines_.RunFramePhase();
    for (auto& m : modules_) m->UpdateTweens();
    RunPhase(*this, kLateUpdatePhase, [](Component& c) { c.LateUpdate(); });
    lifecycle_.RunDeferredDestroys();
    for (auto& m : modules_) m->Render();
    routines_.RunEndOfFramePhase();
    scenes_.RunPendingLoad();
}

void Runtime::FixedStep() {
    clock_.BeginFixedStep();
    RunPhase(*this, kFixedUpdatePhase, [](Component& c) { c.FixedUpdate(); });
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
