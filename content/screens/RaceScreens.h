// The screens of every race scene: the in-race screen with its start panel, coin display, pause
// button and pause menu, the betting panel with its row template, and the victory panel template.
//
// In a race scene's builder, after the long-lived managers:
//   static const content::RaceScreenTemplates templates(squareTemplates);
//   content::BuildRaceScreens(templates);
//   gameManager->victoryPanelPrefab = &templates.victoryPanel();
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/core/ColorPrefabPair.h"

class MapUIController;

namespace content {

// The templates the race screens make copies of. Build them once for the run: the race manager
// keeps pointing at the victory panel template across scene loads.
class RaceScreenTemplates {
public:
    // The square template of each colour: the rows and the result take the pictures from them.
    explicit RaceScreenTemplates(std::vector<Tovrik::Core::ColorPrefabPair> squareTemplates);

    const engine::Template& betItem() const { return betItem_; }
    const engine::Template& animatedCoin() const { return animatedCoin_; }
    const engine::Template& victoryPanel() const { return victoryPanel_; }

private:
    std::vector<Tovrik::Core::ColorPrefabPair> squares_;
    engine::Template betItem_;
    engine::Template animatedCoin_;
    engine::Template victoryPanel_;
};

// Builds the scene's first canvas (1080 x 1920 reference, taking input) with the in-race screen
// on it, and the betting panel hidden under it. The race manager parents the victory panel and
// the countdown bar to this canvas.
MapUIController& BuildRaceScreens(const RaceScreenTemplates& templates);

}  // namespace content
