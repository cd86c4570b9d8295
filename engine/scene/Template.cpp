/*
 * Turns a template's builder into object trees. Prototype makes a root outside the scenes and
 * remembers its id, while Build makes a live root under a lifecycle suspension, so both
 * Instantiate forms can finish it before Activate refreshes it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : Template(std::move(name), RootOf<Transform>{}, std::move(build)) {}

Template::~Template() {
    if (auto* built = static_cast<GameObject*>(Object::Resolve(prototype_)))
        Lifecycle::FreePrototype(*built);
}

const GameObject& Template::Prototype() const {
    // An id that no longer resolves leads to a rebuild, so nothing has to reset it.
    if (auto* built = static_cast<GameObject*>(Object::Resolve(prototype_))) return *built;
    GameObject* built = GameObject::CreateIn(nullptr, name_, nullptr, makeRoot_());
    prototype_ = built->Id();
    if (Runtime::Exists()) Runtime::Current().KeepPrototype(*built);
    build_(*built);
    return *built;
}

GameObject* Template::Build(Transform* parent) const {
    Lifecycle::Suspension building(Runtime::Current().lifecycle());
    GameObject* root = GameObject::Create(name_, parent, makeRoot_());
    build_(*root);
    return root;
}

namespace {
GameObject* Activate(GameObject* root) {
    Lifecycle& lifecycle = Runtime::Current().lifecycle();
    // Inside another template's Build the lifecycle is still suspended, and the refresh is left to
    // the outer Instantiate.
    if (!lifecycle.suspended()) lifecycle.Refresh(*root);
    return root;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent) {
    return Activate(t.Build(parent));
}

GameObject* Instantiate(const Template& t, Vec3 position, float rotation, Transform* parent) {
    GameObject* root = t.Build(parent);
    // The pose is set before Activate, so enable steps already see it.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return Activate(root);
}

}  // namespace engine
