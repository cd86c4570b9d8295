// Internal to engine/physics: the Box2D world and one physics step around it: kinematic moves,
// the step itself, the write-back to transforms, the stays, and the dispatch of the recorded
// contacts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/ContactRecorder.h"
#include "engine/physics/detail/LayerFilter.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class Simulation {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit Simulation(const CollisionMatrix& matrix);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    b2World& world() { return *world_; }
    // A world without bodies starts afresh: Box2D orders its pairs by the history of its trees,
    // so a scene built again in a fresh world steps exactly as it did the first time.
    void RestartIfEmpty();
    void Step(float dt);

    // Delivers the recorded contact events. Removals outside a step (disable, destroy,
    // deactivation, type and trigger changes) end contacts through Box2D's listener; they call
    // this so that the other parties hear at once, while the removed object still exists. Inside
    // a running dispatch it does nothing: that dispatch delivers them. Never re-entrant.
    void DeliverPending();

    // The pose table lists the bodies of Rigidbody2Ds from their creation to their end, for the
    // write-back after each step. A body enters it at its transform's pose.
    void AddBody(BodyBackend& body, Transform& transform);
    void RemoveBody(const BodyBackend& body);
    // Code moved the body to its transform's pose: there is nothing to write back.
    void PoseSynced(const BodyBackend& body);

    void RequestMove(Rigidbody2D& body, Vec2 target);
    // A body moved by code: wakes it, or for a static body whatever it touches or overlaps, so
    // that its contacts are brought up to date at the next step.
    void Teleported(b2Body& body);
    // The layer matrix changed: every pair is judged again at the next step.
    void Refilter();

private:
    // What the write-back reads of a body, side by side with the other bodies' in one table, so
    // that the walk touches little besides the transforms it writes.
    struct Pose {
        b2Body* body;
        Transform* transform;
        BodyBackend* backend;
        // As last exchanged with the transform, so that an unmoved body writes nothing back.
        b2Vec2 syncedPosition;
        float syncedAngle;
    };
    struct Move {
        Ref<Rigidbody2D> body;
        Vec2 target;
        b2Vec2 velocity;  // the one to restore after the step
    };

    void StartMoves(float dt);
    void EndMoves();
    void WriteBack();
    // Closes the gaps that removals left, keeping the order, once they fill half the table: a
    // removal then costs the same however many bodies there are.
    void CompactPosesIfSparse();
    void MakeWorld(b2Vec2 gravity);
    // Whether a component anywhere could take a stay now.
    bool AnyStayReceivers();

    LayerFilter filter_;
    ContactRecorder recorder_;
    ContactDispatcher dispatcher_;
    std::unique_ptr<b2World> world_;
    std::vector<Move> moves_;
    std::vector<Pose> poses_;  // oldest first; a removed body leaves a gap (no body)
    std::size_t poseGaps_ = 0;
    bool writingBack_ = false;
    bool dispatching_ = false;
    std::uint64_t stayCheckVersion_ = ~std::uint64_t{0};
    bool anyStayReceivers_ = false;
};

}  // namespace engine::detail
