/*
 * Counts a scene's objects by adding up its root trees recursively, each object counting as 1 plus
 * its children's trees.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::size_t CountTree(const Transform& t) {
    std::size_t n = 1;
    for (const Transform* c : t.children()) n += CountTree(*c);
    return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
    std::size_t n = 0;
    for (const Transform* root : roots_) n += CountTree(*root);
    return n;
}

}  // namespace engine
