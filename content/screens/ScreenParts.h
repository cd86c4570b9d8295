// The parts the race screens are assembled from; RaceScreens.h is what scene builders use.
#pragma once

#include <vector>

#include "game/core/ColorPrefabPair.h"

namespace engine {
class AudioSource;
class GameObject;
class Template;
class Transform;
}  // namespace engine

class BettingPanel;
class ConfirmCoinAdPanelUI;

namespace content::screens {

using SquareTemplates = std::vector<Tovrik::Core::ColorPrefabPair>;

// The bet row template's content, on a rectangle root.
void BuildBetItem(engine::GameObject& root, const SquareTemplates& squares);
// The victory panel template's content, on a rectangle root.
void BuildVictoryPanel(engine::GameObject& root, const SquareTemplates& squares,
                       const engine::Template& animatedCoin);
// One flying coin, on a rectangle root.
void BuildAnimatedCoin(engine::GameObject& root);
// The betting panel, filling the canvas and hidden until the screen opens it.
BettingPanel& BuildBettingPanel(engine::Transform& canvas, const engine::Template& betItem,
                                engine::AudioSource& sounds);
// The coins-for-an-ad dialog, filling the canvas; its panel hidden until the screen offers coins.
ConfirmCoinAdPanelUI& BuildConfirmCoinAdPanel(engine::Transform& canvas);

}  // namespace content::screens
