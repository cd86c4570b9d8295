// Scenes by name: a registry of builders, the active scene, the objects that survive loads,
// and loading, which takes effect at the end of the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    // A builder creates the scene's root objects; their lifecycle starts when it returns.
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // The registered scenes, by name, in alphabetical order (for messages that list them).
    std::vector<std::string> Names() const;

    // Loads at the end of the current frame; the rest of the calling code runs first. An
    // unknown name logs an error and changes nothing.
    void LoadScene(const std::string& name);
    // Loads at once (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    void RunPendingLoad();
    bool HasPendingLoad() const { return !pending_.empty(); }

    Scene& active() { return *active_; }
    const Scene& active() const { return *active_; }
    Scene& persistent() { return persistent_; }
    const std::string& activeName() const { return active_->name(); }

    // Tears down every object, persistent ones too (shutdown).
    void UnloadAll();

    Signal<const Scene&> sceneLoaded;

private:
    void TearDown(Scene& scene);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pending_;
};

}  // namespace engine
