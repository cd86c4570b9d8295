// A loaded scene: its name and its root objects in creation order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Transform;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::string path() const { return "Scenes/" + name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    // Every object in the scene, inactive ones included.
    std::size_t ObjectCount() const;

private:
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;

    std::string name_;
    bool loaded_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
