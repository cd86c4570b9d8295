// Internal to engine/physics: Box2D's contact listener. It only copies what the dispatch needs
// (it may be called inside the step, where the world is locked, and from DestroyBody,
// DestroyFixture, SetEnabled and SetType outside it), and keeps a touch count per collider pair
// so that each pair has one logical begin and one end.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/ContactEvent.h"

namespace engine::detail {

class ContactRecorder final : public b2ContactListener {
public:
    std::vector<ContactEvent>& events() { return events_; }

    void BeginStep() { ++step_; }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // A stay for each touching pair that did not begin in this step and has someone who takes
    // stays.
    void RecordStays(b2World& world);

private:
    struct PairKey {
        std::uint64_t low, high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>{}(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
        }
    };
    struct PairState {
        int touching = 0;
        std::uint64_t beganStep = 0;
    };

    static PairKey KeyOf(b2Contact* contact);
    ContactEvent& Record(ContactPhase phase, b2Contact* contact);

    std::unordered_map<PairKey, PairState, PairHash> pairs_;
    std::vector<ContactEvent> events_;
    std::uint64_t step_ = 0;
};

}  // namespace engine::detail
