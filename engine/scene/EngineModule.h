// An engine subsystem (physics, input, tweens, rendering, audio) plugged into the frame order.
#pragma once

namespace engine {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Frame start: poll input and platform events.
    virtual void BeginFrame() {}
    // One physics step of the fixed length, with contact dispatch.
    virtual void PhysicsStep(double /*dt*/) {}
    // Pointer and keyboard events to the user interface.
    virtual void DispatchInput() {}
    virtual void UpdateTweens() {}
    virtual void Render() {}
    // The active scene was torn down (before the next one is built).
    virtual void SceneUnloaded() {}
};

}  // namespace engine
