/*
 * Counts each racing square that enters the goal area and reports the first one to GameManager,
 * through a count and a flag that all goal areas share.
 */
#include "game/race/GoalTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/race/GameManager.h"
#include "game/race/MapObjectSupport.h"
#include "game/race/SquareController.h"

using engine::Log;
using Tovrik::Core::GameManager;

namespace Tovrik::Map {

// Every goal area's creation starts the count again; a scene creates its areas before its race.
void GoalTrigger::Awake() {
    *_finishOrder = 0;
    *_firstFinisherNotified = false;
}

void GoalTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Entities::SquareController* square = MovingSquare(other.gameObject(), "Square");
    if (!square) return;
    ++*_finishOrder;
    Log::Info("[GoalTrigger] {0} hoàn thành vị trí #{1}!", other.gameObject().name(),
              *_finishOrder);
    // The arrival that moves the count to 1 goes on from here; the second makes it 2, is logged
    // with its place and stops.
    if (*_finishOrder != 1 || *_firstFinisherNotified) return;
    GameManager* race = GameManager::Instance();
    if (!race) {
        Log::Warning("[GoalTrigger] GameManager.Instance is null. Cannot notify about the winner.");
        return;
    }
    // SquareController::Finish makes the same call when its trigger carries the goal tag, so one
    // square can be reported by both routes.
    race->PlayerReachedGoal(square);
    *_firstFinisherNotified = true;
    Log::Info("[GoalTrigger] Notified GameManager about the winner: {}", square->squareName);
}

}  // namespace Tovrik::Map
