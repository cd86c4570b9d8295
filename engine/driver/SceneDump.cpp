/*
 * Turns live objects into a JSON tree. DumpScenes asks the current Runtime for the active and the
 * persistent scene and hands both to DumpRoots, which calls DumpObject on each root. DumpObject
 * calls itself for the children, so a parent's entry holds its whole subtree.
 */
#include "engine/driver/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {
nlohmann::json Vec(Vec3 v) {
    return {v.x, v.y, v.z};
}

nlohmann::json DumpRoots(const Scene& scene) {
    // Starting from array() gives [] for a scene without roots, where a default json would give
    // null.
    nlohmann::json out = nlohmann::json::array();
    for (const Transform* root : scene.roots()) out.push_back(DumpObject(root->gameObject()));
    return out;
}
}  // namespace

nlohmann::json DumpObject(const GameObject& object) {
    const Transform& t = object.transform();
    nlohmann::json out{
        {"name", object.name()},
        {"tag", object.tag()},
        {"layer", object.layer()},
        {"activeSelf", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"position", Vec(t.position())},
        {"rotation", t.rotation()},
        {"scale", Vec(t.lossyScale())},
    };
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) {
        nlohmann::json entry{{"class", c->ClassName()}, {"enabled", c->enabled()}};
        // Runs after the two common keys are set, so a component can add fields or overwrite
        // these, as Collider2D does with enabled.
        c->Describe(entry);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : t.children()) children.push_back(DumpObject(child->gameObject()));
    out["children"] = std::move(children);
    return out;
}

nlohmann::json DumpScenes() {
    SceneManager& scenes = Runtime::Current().scenes();
    return {{"scene", scenes.activeName()},
            {"objects", DumpRoots(scenes.active())},
            {"persistent", DumpRoots(scenes.persistent())}};
}

}  // namespace engine
