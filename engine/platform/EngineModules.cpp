/*
 * Installs the engine's own modules in a runtime: input, tweens, audio, then rendering and UI, and
 * registers the UI's driver commands. The runtime takes ownership of the modules it is handed
 * here.
 */
#include "engine/platform/EngineModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiDriverCommands.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns the events queued since the last frame into this frame's input.
class InputModule : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

}  // namespace

void AddEngineModules(Runtime& runtime, PlatformBackend& backend) {
    runtime.AddModule(std::make_unique<InputModule>());
    runtime.AddModule(std::make_unique<TweenSystem>());
    // The headless flag is all that this function reads from the backend.
    runtime.AddModule(AudioSystem::Create(backend.headless()));
    InstallRenderingAndUi(runtime);
    RegisterUiDriverCommands();
}

}  // namespace engine
