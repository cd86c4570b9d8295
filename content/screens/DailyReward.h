// The daily-reward manager on a long-lived object of its own, with its panel on a canvas of its
// own under that object, so that the panel's handles outlive the menu scene. In the main menu's
// builder, after the betting manager:
//   content::BuildDailyReward();
// A later copy (the menu built again) removes itself at its creation; the first one stays.
#pragma once

class DailyRewardManager;

namespace content {

DailyRewardManager& BuildDailyReward();

}  // namespace content
