#include "engine/platform/EngineModules.h"

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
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

void AddEngineModules(Runtime& runtime, PlatformBackend& /*backend*/) {
    runtime.AddModule(std::make_unique<InputModule>());
    InstallRenderingAndUi(runtime);
    RegisterUiDriverCommands();
}

}  // namespace engine
