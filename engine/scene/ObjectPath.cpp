/*
 * Looks up an object by splitting the path into names and walking the current runtime's objects,
 * inactive ones included, until one fits by its own name and its ancestors' names. The opposite
 * direction builds a path by climbing from an object to its root.
 */
#include "engine/scene/ObjectPath.h"

#include <vector>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Empty parts are dropped: "/Panel//Start/" gives Panel and Start, and "/" gives nothing. The
// views point into the caller's text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The earlier names must appear among the ancestors, in order, nearest last.
bool AncestorsMatch(const GameObject& go, const std::vector<std::string_view>& parts) {
    std::size_t want = parts.size() - 1;
    // Unmatched ancestors are skipped, so A/C also finds A/B/C; want reaches 0 once the earlier
    // names are matched.
    for (const Transform* t = go.transform().parent(); t && want > 0; t = t->parent())
        if (t->gameObject().name() == parts[want - 1]) --want;
    return want == 0;
}

}  // namespace

GameObject* FindObjectByPath(std::string_view path) {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    GameObject* firstInactive = nullptr;
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(true, [&](GameObject& go) {
        if (go.name() != parts.back() || !AncestorsMatch(go, parts)) return false;
        if (go.activeInHierarchy()) {
            found = &go;
            return true;
        }
        // Only a fallback: the walk goes on, since a later active match wins.
        if (!firstInactive) firstInactive = &go;
        return false;
    });
    return found ? found : firstInactive;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
