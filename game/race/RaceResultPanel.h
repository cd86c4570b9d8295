// What the race needs of the result panel, so that the race does not depend on the screens:
// the panel component of the victory panel template implements it.
#pragma once

#include "game/race/BetResultData.h"

namespace Tovrik::Entities {
class SquareController;
}

namespace Tovrik::Core {

class RaceResultPanel {
public:
    virtual ~RaceResultPanel() = default;
    // Shows the result of the race: the winner (none when every square died) and the stakes.
    virtual void ShowPanel(Entities::SquareController* winner, const BetResultData& result) = 0;
};

}  // namespace Tovrik::Core
