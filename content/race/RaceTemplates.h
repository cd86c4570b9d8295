// The templates of the race's objects: squares of every colour and what they carry, the map
// objects, effects, walls and the countdown bar. Built once for the run; objects and the race
// manager keep pointing at them across scene loads.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/screens/RaceScreens.h"
#include "engine/scene/Template.h"
#include "game/core/ColorPrefabPair.h"
#include "game/core/SquareColorType.h"

namespace engine {
class Collider2D;
}

namespace content {

// The layer of the pieces of broken squares and boxes: they fly about without stopping squares.
inline constexpr const char* kDebrisLayer = "Debris";

// The squares' material: frictionless and elastic, so that neither a wall it brushes nor a square
// it rubs against slows a square: the bounce keeps the speed it arrives with.
void ApplySquareMaterial(engine::Collider2D& collider);

class RaceTemplates {
public:
    static const RaceTemplates& Get();

    // Red, Green, Blue, Yellow, Pink and Purple.
    const engine::Template& Square(Tovrik::Core::SquareColorType color) const;
    const std::vector<Tovrik::Core::ColorPrefabPair>& SquarePairs() const { return squarePairs_; }

    // Effects.
    engine::Template sparkBurst, knifeBurst, hitBurst, wallBurst, pickupBurst, boostAura;
    // What squares carry and shoot.
    engine::Template bullet, gun, knife;
    // Fixed parts of a map.
    engine::Template wall, obstacle;
    // Single-use boosters.
    engine::Template speedPad, cloneBooster;
    // Map objects: a pair of portals, the electric field, boxes and obstacles that break.
    engine::Template teleporter, electricField, boxPieces, intactBox;
    // Red, Pink, Yellow, Green and Blue obstacles that only a square of that colour breaks.
    const engine::Template& Breakable(Tovrik::Core::SquareColorType color) const;
    // What ends races: the goal, the advancing dead-zone wall, moving platforms that crush (a
    // built-in map sets their world points; a crusher wall placed in a user map shuttles 2 units
    // either side of where it was put, along its own x axis).
    engine::Template goalArea, deadZone, movingPlatform, crusherWall;
    engine::Template countdownBar;
    // The in-race screen's betting rows and the victory panel.
    const RaceScreenTemplates& screens() const { return *screens_; }

private:
    RaceTemplates();

    std::array<std::unique_ptr<engine::Template>, 6> pieces_;
    std::array<std::unique_ptr<engine::Template>, 6> squares_;
    std::array<std::unique_ptr<engine::Template>, 6> breakables_;
    std::vector<Tovrik::Core::ColorPrefabPair> squarePairs_;
    std::unique_ptr<RaceScreenTemplates> screens_;
};

}  // namespace content
