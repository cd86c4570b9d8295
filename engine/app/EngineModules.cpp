#include "engine/app/EngineModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriverCommands.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Turns the events queued since the last frame into this frame's input.
class InputModule : public EngineModule {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

// A click in the world goes to the collider drawn on top under the pointer.
GameObject* PickWorldObject(Vec2 worldPoint) {
    std::vector<GameObject*> under;
    for (Collider2D* c : Physics2D::OverlapCircleAll(worldPoint, 0.001f))
        under.push_back(&c->gameObject());
    return EventSystem::Topmost(under);
}

// A box collider with no size of its own fits what its object shows.
std::optional<Rect> SpriteBounds(const GameObject& object) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return std::nullopt;
    return renderer->localBounds();
}

}  // namespace

void AddEngineModules(Runtime& runtime, PlatformBackend& backend) {
    runtime.AddModule(std::make_unique<InputModule>());
    runtime.AddModule(std::make_unique<PhysicsWorld>());
    runtime.AddModule(std::make_unique<TweenSystem>());
    runtime.AddModule(AudioSystem::Create(backend.headless()));
    InstallRenderingAndUi(runtime);
    if (auto* events = runtime.GetModule<EventSystem>()) events->SetWorldPicker(PickWorldObject);
    BoxCollider2D::SetSpriteBoundsQuery(SpriteBounds);
    RegisterUiDriverCommands();
}

}  // namespace engine
