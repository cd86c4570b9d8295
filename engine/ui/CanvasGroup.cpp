/*
 * Combines the groups that apply to an object by walking from it up to its root on every query.
 * Nothing is cached, so a changed field or a moved object counts from the next call; with no
 * enabled group on the way, the results stay 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForEachGroupAbove(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled()) f(*g);
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::Describe(nlohmann::json& out) const {
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
}

}  // namespace engine
