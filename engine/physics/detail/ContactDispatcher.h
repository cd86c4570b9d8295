// Internal to engine/physics: delivers recorded contact events to the components of both
// parties, each checked at the moment of delivery.
#pragma once

#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/ContactEvent.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

class ContactDispatcher {
public:
    void Deliver(const ContactEvent& event);
    // Whether a component on the collider's object, or on its body's object, would take the
    // contacts of that kind and phase now.
    static bool HasReceivers(const Collider2D& collider, bool trigger, ContactPhase phase);

private:
    static GameObject* BodyObjectBesides(const Collider2D& collider);
    void DeliverTo(const ContactEvent& event, const Ref<Collider2D>& self,
                   const Ref<Collider2D>& other, float sign);
    void DeliverToObject(GameObject& object, const ContactEvent& event, const Ref<Collider2D>& self,
                         const Ref<Collider2D>& other, const Collision2D& collision);

    std::vector<Ref<Component>> receivers_;  // scratch: dispatch never re-enters
};

}  // namespace engine::detail
