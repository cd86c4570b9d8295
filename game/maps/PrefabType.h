// The kinds of object a player can place on a user map, stored in map files as their values.
#pragma once

#include "engine/core/Format.h"

namespace Tovrik::MapEditor {

// Values are written to saved maps: never renumber them. 0 and the gaps name no kind.
enum class PrefabType {
    CloneBooster = 1,
    GunPickup = 2,
    Knife = 3,
    IntactBox = 4,
    Obstacle = 5,
    RedBreakable = 6,
    GoalArea = 7,
    Teleporter = 8,
    SpeedPad = 9,
    CrusherWall = 10,
    ElectricField = 11,
    PinkBreakable = 12,
    YellowBreakable = 13,
    GreenBreakable = 14,
    BlueBreakable = 15,
    SquareRed = 20,
    SquareBlue = 21,
    SquareGreen = 22,
    SquareYellow = 23,
    SquarePink = 24
};

constexpr bool IsSquare(PrefabType type) {
    return type >= PrefabType::SquareRed && type <= PrefabType::SquarePink;
}

}  // namespace Tovrik::MapEditor

ENGINE_ENUM_NAMES(Tovrik::MapEditor::PrefabType, CloneBooster, GunPickup, Knife, IntactBox,
                  Obstacle, RedBreakable, GoalArea, Teleporter, SpeedPad, CrusherWall,
                  ElectricField, PinkBreakable, YellowBreakable, GreenBreakable, BlueBreakable,
                  SquareRed, SquareBlue, SquareGreen, SquareYellow, SquarePink);
