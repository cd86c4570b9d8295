/*
 * Fills the table of placeable kinds from the shared race templates and the art atlas. The first
 * call of Catalogue() runs Build(), which makes one Row() per kind, and later calls return that
 * same table. A row owns its label but only points at its template and icon, so both must outlive
 * the table. The order of the rows in Build() is the order of the entries.
 */
#include "content/editor/Catalogue.h"

#include <string>

#include "content/art/GameArt.h"
#include "content/race/RaceTemplates.h"

namespace content {

using Tovrik::Core::SquareColorType;
using Tovrik::MapEditor::EditCapability;
using Tovrik::MapEditor::PrefabCatalogEntry;
using Tovrik::MapEditor::PrefabCatalogSO;
using Tovrik::MapEditor::PrefabType;

namespace {

// The set a row gets when it names none, as the gun and the teleporter do: quarter turns and
// scaling that keeps the proportions.
constexpr EditCapability kDefault = EditCapability::Rotate90 | EditCapability::UniformScale;
// Adds a separate stretch along either axis to the default set, for boxes, walls, fields and the
// goal.
constexpr EditCapability kStretch = kDefault | EditCapability::StretchX | EditCapability::StretchY;
constexpr EditCapability kTint = kDefault | EditCapability::TintColor;

// The template comes by reference and its address is kept, so pass one that lives as long as the
// catalogue; a temporary would leave the row with a dangling pointer.
PrefabCatalogEntry Row(PrefabType id, std::string displayName, const engine::Template& prefab,
                       const std::string& icon, EditCapability capability = kDefault) {
    PrefabCatalogEntry row;
    row.id = id;
    row.displayName = std::move(displayName);
    row.prefab = &prefab;
    // The atlas keeps its sprites for the run.
    row.icon = GameArt::Get().Sprite(icon).get();
    row.defaultCapability = capability;
    return row;
}

// Colour variants are separate rows with their own ids, since Breakable() and Square() pick the
// template by colour. The obstacle is the one row that also allows a tint.
PrefabCatalogSO Build() {
    const RaceTemplates& t = RaceTemplates::Get();
    return {
        .entries = {
            Row(PrefabType::CloneBooster, "Clone Booster", t.cloneBooster, "Race/CloneBooster"),
            Row(PrefabType::GunPickup, "Gun", t.gun, "Race/Gun"),
            Row(PrefabType::Knife, "Knife", t.knife, "Race/Knife"),
            Row(PrefabType::IntactBox, "Box", t.intactBox, "Race/Box", kStretch),
            Row(PrefabType::Obstacle, "Obstacle", t.obstacle, "Race/Obstacle",
                kStretch | EditCapability::TintColor),
            Row(PrefabType::RedBreakable, "Red Breakable", t.Breakable(SquareColorType::Red),
                "Race/Breakable/Red", kStretch),
            Row(PrefabType::GoalArea, "Goal", t.goalArea, "Race/Goal", kStretch),
            Row(PrefabType::Teleporter, "Teleporter", t.teleporter, "Race/Portal"),
            Row(PrefabType::SpeedPad, "Speed Pad", t.speedPad, "Race/SpeedPad"),
            Row(PrefabType::CrusherWall, "Crusher Wall", t.crusherWall, "Race/Platform",
                kStretch),
            Row(PrefabType::ElectricField, "Electric Field", t.electricField, "Race/ElectricField",
                kStretch),
            Row(PrefabType::PinkBreakable, "Pink Breakable", t.Breakable(SquareColorType::Pink),
                "Race/Breakable/Pink", kStretch),
            Row(PrefabType::YellowBreakable, "Yellow Breakable",
                t.Breakable(SquareColorType::Yellow), "Race/Breakable/Yellow", kStretch),
            Row(PrefabType::GreenBreakable, "Green Breakable", t.Breakable(SquareColorType::Green),
                "Race/Breakable/Green", kStretch),
            Row(PrefabType::BlueBreakable, "Blue Breakable", t.Breakable(SquareColorType::Blue),
                "Race/Breakable/Blue", kStretch),
            Row(PrefabType::SquareRed, "Red Square", t.Square(SquareColorType::Red), "Body/Red"),
            Row(PrefabType::SquareBlue, "Blue Square", t.Square(SquareColorType::Blue),
                "Body/Blue"),
            Row(PrefabType::SquareGreen, "Green Square", t.Square(SquareColorType::Green),
                "Body/Green"),
            Row(PrefabType::SquareYellow, "Yellow Square", t.Square(SquareColorType::Yellow),
                "Body/Yellow"),
            Row(PrefabType::SquarePink, "Pink Square", t.Square(SquareColorType::Pink),
                "Body/Pink"),
        }};
}

}  // namespace

const PrefabCatalogSO& Catalogue() {
    // A function-local static is initialised once, on the first call, so the returned reference
    // and the addresses of its entries stay valid for later callers.
    static const PrefabCatalogSO catalogue = Build();
    return catalogue;
}

}  // namespace content
