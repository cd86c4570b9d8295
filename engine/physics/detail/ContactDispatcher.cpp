#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {

bool ObjectHasReceivers(const GameObject& go, bool trigger, ContactPhase phase) {
    if (!go.HasContactHandler(trigger, phase) || !go.activeInHierarchy()) return false;
    for (const Component* c : go.contactReceivers())
        if (c->ReceivesContacts() && c->HasContactHandler(trigger, phase)) return true;
    return false;
}

void Call(Component& c, const ContactEvent& event, Collider2D& other,
          const Collision2D& collision) {
    using Phase = ContactPhase;
    if (event.trigger) {
        switch (event.phase) {
            case Phase::Enter:
                return c.OnTriggerEnter2D(other);
            case Phase::Stay:
                return c.OnTriggerStay2D(other);
            case Phase::Exit:
                return c.OnTriggerExit2D(other);
        }
    }
    switch (event.phase) {
        case Phase::Enter:
            return c.OnCollisionEnter2D(collision);
        case Phase::Stay:
            return c.OnCollisionStay2D(collision);
        case Phase::Exit:
            return c.OnCollisionExit2D(collision);
    }
}

// A collider's own object, and its body's object when that is another one.
bool AnyReceivers(const GameObject& own, const GameObject* bodyObject, bool trigger,
                  ContactPhase phase) {
    return ObjectHasReceivers(own, trigger, phase) ||
           (bodyObject && ObjectHasReceivers(*bodyObject, trigger, phase));
}

}  // namespace

// The objects told about a collider's contacts: its own and, for a compound body, the body's.
GameObject* ContactDispatcher::BodyObjectBesides(const Collider2D& collider) {
    if (collider.onOwnBody_) return nullptr;
    Rigidbody2D* rb = collider.attachedRigidbody();
    return rb && &rb->gameObject() != &collider.gameObject() ? &rb->gameObject() : nullptr;
}

bool ContactDispatcher::HasReceivers(const Collider2D& collider, bool trigger, ContactPhase phase) {
    return AnyReceivers(collider.gameObject(), BodyObjectBesides(collider), trigger, phase);
}

void ContactDispatcher::Deliver(const ContactEvent& event) {
    // Most ends are of hits that only their start concerns: they are dropped unseen.
    if (!GameObject::AnyHasContactHandler(event.trigger, event.phase)) return;
    DeliverTo(event, event.a, event.b, -1);
    DeliverTo(event, event.b, event.a, 1);
}

// sign turns the event's view (normal from a towards b, velocity of a relative to b) into the
// receiver's: -1 for a, 1 for b.
void ContactDispatcher::DeliverTo(const ContactEvent& event, const Ref<Collider2D>& self,
                                  const Ref<Collider2D>& other, float sign) {
    Collider2D* own = self.Get();
    if (!own) return;
    // A collider switched off earlier in this dispatch takes only its ends.
    if (event.phase != ContactPhase::Exit && !own->isActiveAndEnabled()) return;
    GameObject* bodyObject = BodyObjectBesides(*own);
    // Most contacts have moments that nobody takes (the ends of hits that only their start
    // concerns): those are dropped before any work.
    if (!AnyReceivers(own->gameObject(), bodyObject, event.trigger, event.phase)) return;
    Collider2D* theirs = other.Get();
    if (!theirs) return;

    Collision2D collision;
    collision.gameObject = &theirs->gameObject();
    collision.collider = theirs;
    collision.ownCollider = own;
    collision.rigidbody = theirs->attachedRigidbody();
    collision.relativeVelocity = event.relativeVelocity * sign;
    collision.pointCount = event.pointCount;
    for (int i = 0; i < event.pointCount; ++i)
        collision.points[i] = {event.points[i], event.normal * sign};

    Ref<GameObject> second(bodyObject);
    DeliverToObject(own->gameObject(), event, self, other, collision);
    if (bodyObject && second) DeliverToObject(*second, event, self, other, collision);
}

void ContactDispatcher::DeliverToObject(GameObject& object, const ContactEvent& event,
                                        const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                                        const Collision2D& collision) {
    receivers_.clear();
    for (Component* c : object.contactReceivers())
        if (c->HasContactHandler(event.trigger, event.phase)) receivers_.emplace_back(c);
    Ref<GameObject> alive(&object);
    // Each callback may destroy, disable or deactivate anything: check again before each one.
    for (const Ref<Component>& ref : receivers_) {
        Component* c = ref.Get();
        GameObject* go = alive.Get();
        Collider2D* theirs = other.Get();
        if (!c || !go || !theirs || !self) continue;
        if (!c->ReceivesContacts() || !go->activeInHierarchy()) continue;
        Call(*c, event, *theirs, collision);
    }
}

}  // namespace engine::detail
