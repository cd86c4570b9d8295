/*
 * Builds scenes from registered builder functions and keeps one active scene beside a persistent
 * one that loads leave alone. LoadScene only notes a name; RunPendingLoad, or a direct
 * LoadSceneNow, tears down the active scene, runs the builder with activation suspended, then
 * refreshes the new roots and raises sceneLoaded.
 */
#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Untitled")) {
    active_->loaded_ = true;
    persistent_.loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build.",
                   name);
        return;
    }
    // A later request made before the load replaces this one.
    pending_ = name;
}

void SceneManager::RunPendingLoad() {
    if (pending_.empty()) return;
    // Cleared before the load, so a LoadScene call made while it runs stays pending for the next
    // time.
    std::string name = std::exchange(pending_, {});
    LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        LoadScene(name);  // reports the error
        return false;
    }
    Runtime& rt = Runtime::Current();
    ENGINE_CHECK_RETURN(!rt.lifecycle().suspended(), false,
                        "a scene cannot be loaded while objects are being built; use LoadScene");
    TearDown(*active_);
    active_ = std::make_unique<Scene>(name);
    rt.lifecycle().HierarchyChanged();
    rt.NotifySceneUnloaded();

    Lifecycle& lifecycle = rt.lifecycle();
    try {
        // Its scope ends with the try block, so activation is no longer held back by it when the
        // roots are refreshed, or when a failed build is torn down.
        Lifecycle::Suspension building(lifecycle);
        it->second();
    } catch (...) {
        // A builder that throws leaves no half-built scene behind and the lifecycle running.
        TearDown(*active_);
        throw;
    }
    // Set before the refresh, so steps run by it see a loaded scene.
    active_->loaded_ = true;
    for (Transform* root : std::vector<Transform*>(active_->roots()))
        if (Ref<GameObject> go(&root->gameObject()); go) lifecycle.Refresh(*go);
    sceneLoaded.Raise(*active_);
    return true;
}

void SceneManager::TearDown(Scene& scene) {
    scene.loaded_ = false;
    Lifecycle& lifecycle = Runtime::Current().lifecycle();
    // Destroy steps may create objects of their own: repeat until the scene is empty.
    while (!scene.roots_.empty()) {
        // Destruction changes roots_, so the batch is collected first.
        std::vector<Ref<GameObject>> roots;
        for (Transform* root : scene.roots_) roots.emplace_back(&root->gameObject());
        lifecycle.DestroyNow(roots);
    }
}

void SceneManager::UnloadAll() {
    TearDown(*active_);
    TearDown(persistent_);
}

}  // namespace engine
