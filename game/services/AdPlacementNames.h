// The rewarded-video placements that the game's own screens name in one shared place.
#pragma once

struct AdPlacementNames {
    static constexpr const char* DAILY_REWARD_X2_PLACEMENT = "DailyReward_X2";
};
