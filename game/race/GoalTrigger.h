// The finish area: counts the racing squares that reach it and reports the first one to the race.
// Every goal area of a scene shares one count.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Tovrik::Map {

class GoalTrigger : public engine::Component {
    ENGINE_COMPONENT(GoalTrigger)

public:
    static int FinishOrder() { return *_finishOrder; }
    static bool FirstFinisherNotified() { return *_firstFinisherNotified; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    inline static engine::PerRun<int> _finishOrder{0};
    inline static engine::PerRun<bool> _firstFinisherNotified{false};
};

}  // namespace Tovrik::Map
