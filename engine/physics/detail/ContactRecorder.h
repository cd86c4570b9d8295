// Internal to engine/physics: Box2D's contact listener. It only copies what the dispatch needs
// (it may be called inside the step, where the world is locked, and from DestroyBody,
// DestroyFixture, SetEnabled and SetType outside it). A collider has one fixture, and Box2D keeps
// one contact for a pair of fixtures and calls its begin and end by turns, so each pair of
// colliders has one logical begin and one end.
#pragma once

#include <vector>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/ContactEvent.h"

namespace engine::detail {

class ContactRecorder final : public b2ContactListener {
public:
    std::vector<ContactEvent>& events() { return events_; }

    void BeginStep() { begun_.clear(); }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // A stay for each touching pair that did not begin in this step and has someone who takes
    // stays.
    void RecordStays(b2World& world);

private:
    ContactEvent& Record(ContactPhase phase, b2Contact* contact);

    std::vector<ContactEvent> events_;
    std::vector<const b2Contact*> begun_;  // in this step
};

}  // namespace engine::detail
