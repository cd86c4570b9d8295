#include "engine/physics/detail/ContactRecorder.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ContactDispatcher.h"

namespace engine::detail {
namespace {

bool IsTrigger(const b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

// Normal, points and the velocity of A relative to B at the first point. Sensors have none.
void Measure(b2Contact* contact, ContactEvent& event) {
    if (event.trigger) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.pointCount = contact->GetManifold()->pointCount;
    event.normal = FromB2(manifold.normal);
    for (int i = 0; i < event.pointCount; ++i) event.points[i] = FromB2(manifold.points[i]);
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    const b2Vec2 at = event.pointCount > 0 ? manifold.points[0] : a->GetWorldCenter();
    event.relativeVelocity =
        FromB2(a->GetLinearVelocityFromWorldPoint(at) - b->GetLinearVelocityFromWorldPoint(at));
}

}  // namespace

ContactEvent& ContactRecorder::Record(ContactPhase phase, b2Contact* contact) {
    ContactEvent& event = events_.emplace_back();
    event.phase = phase;
    event.trigger = IsTrigger(contact);
    event.a = ColliderOf(contact->GetFixtureA());
    event.b = ColliderOf(contact->GetFixtureB());
    return event;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    begun_.push_back(contact);
    Measure(contact, Record(ContactPhase::Enter, contact));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    ContactEvent& event = Record(ContactPhase::Exit, contact);
    if (event.trigger) return;
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    event.relativeVelocity = FromB2(a->GetLinearVelocity() - b->GetLinearVelocity());
}

void ContactRecorder::RecordStays(b2World& world) {
    // A contact that touches now and is listed as begun in this step did begin in it: one that
    // has been made since in the same place began touching in this step too.
    std::sort(begun_.begin(), begun_.end());
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        const bool trigger = IsTrigger(contact);
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!ContactDispatcher::HasReceivers(*a, trigger, ContactPhase::Stay) &&
            !ContactDispatcher::HasReceivers(*b, trigger, ContactPhase::Stay))
            continue;
        if (std::binary_search(begun_.begin(), begun_.end(), contact)) continue;
        Measure(contact, Record(ContactPhase::Stay, contact));
    }
}

}  // namespace engine::detail
