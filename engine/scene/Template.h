// A template is a named recipe that builds an object tree with its components and field values.
// Instantiating builds a live copy; the prototype is an inert copy, built once a run, whose
// components can be read without placing anything in a scene or running any lifecycle step.
// A template lives as long as the program; its prototype only as long as the run that built it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Names the kind of transform a template's root gets (user-interface rectangles).
template <class TTransform>
struct RootOf {};

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    // The root gets a plain transform.
    Template(std::string name, Builder build);
    template <class TTransform>
    Template(std::string name, RootOf<TTransform>, Builder build)
        : name_(std::move(name)),
          build_(std::move(build)),
          makeRoot_([] { return std::make_unique<TTransform>(); }) {}
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& name() const { return name_; }
    const GameObject& Prototype() const;

private:
    friend GameObject* Instantiate(const Template&, Transform*);
    friend GameObject* Instantiate(const Template&, Vec3, float, Transform*);
    GameObject* Build(Transform* parent) const;

    std::string name_;
    Builder build_;
    std::function<std::unique_ptr<Transform>()> makeRoot_;
    mutable ObjectId prototype_;
};

// A live copy: a new root of the active scene at the template's own transform, or a child of
// parent keeping the template's local transform. Creation and enable steps run inside the call.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
// A live copy at a world position and rotation (degrees), optionally under a parent.
GameObject* Instantiate(const Template& t, Vec3 position, float rotation,
                        Transform* parent = nullptr);

}  // namespace engine
