// Shared by the physics tests: a runtime with a physics world, object makers, and a component
// that records the contact callbacks it receives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

namespace physics_test {

using namespace engine;

// Records "Enter:Other", "Stay:Other", "Exit:Other" for solid contacts and "TriggerEnter:Other"
// and so on for triggers, with the last collision seen. Tests may hold on to what it heard after
// its object is gone.
class ContactLog : public Component {
    ENGINE_COMPONENT(ContactLog)
public:
    using Events = std::vector<std::string>;
    std::shared_ptr<Events> heard = std::make_shared<Events>();
    Collision2D lastEnter;
    std::function<void(ContactLog&, const Collision2D&)> onEnter;
    std::function<void(ContactLog&, Collider2D&)> onTriggerEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        lastEnter = c;
        Note("Enter", *c.gameObject);
        if (onEnter) onEnter(*this, c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("Stay", *c.gameObject); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("Exit", *c.gameObject); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("TriggerEnter", other.gameObject());
        if (onTriggerEnter) onTriggerEnter(*this, other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.gameObject()); }

    const Events& events() const { return *heard; }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(heard->begin(), heard->end(), event));
    }

private:
    void Note(const char* what, const GameObject& other) {
        heard->push_back(std::string(what) + ":" + other.name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Runtime rt;
    PhysicsWorld& world = rt.AddModule(std::make_unique<PhysicsWorld>());

    // One fixed step per frame.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) rt.Frame(Clock::kFixedStep);
    }

    static GameObject* Object(const std::string& name, Vec2 position) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition({position.x, position.y, 0});
        return go;
    }
    static BoxCollider2D* AddBox(GameObject* go, Vec2 size = {1, 1}) {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    static Rigidbody2D* AddBody(GameObject* go, BodyType type = BodyType::Dynamic) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(0);
        return rb;
    }
    // A dynamic box without gravity that logs its contacts.
    static GameObject* Mover(const std::string& name, Vec2 position, Vec2 velocity,
                             Vec2 size = {1, 1}) {
        auto* go = Object(name, position);
        AddBox(go, size);
        AddBody(go)->SetVelocity(velocity);
        go->AddComponent<ContactLog>();
        return go;
    }
    // A static box that logs its contacts.
    static GameObject* Wall(const std::string& name, Vec2 position, Vec2 size = {1, 1}) {
        auto* go = Object(name, position);
        AddBox(go, size);
        go->AddComponent<ContactLog>();
        return go;
    }
    static ContactLog& LogOf(GameObject* go) { return *go->GetComponent<ContactLog>(); }
};

}  // namespace physics_test
