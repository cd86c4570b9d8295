/*
 * Checks the lookup of catalogue rows by kind, the defaults of a new row, and the naming and
 * grouping of the kind numbers. It works on values built in place and needs no scene.
 */
#include <gtest/gtest.h>

#include "game/maps/PrefabCatalogSO.h"

using Tovrik::MapEditor::EditCapability;
using Tovrik::MapEditor::PrefabCatalogEntry;
using Tovrik::MapEditor::PrefabCatalogSO;
using Tovrik::MapEditor::PrefabType;

namespace {

PrefabCatalogEntry Row(PrefabType id, const char* displayName) {
    PrefabCatalogEntry row;
    row.id = id;
    row.displayName = displayName;
    return row;
}

TEST(UserMapCatalog, GetEntryReturnsTheFirstRowOfTheKindOrNone) {
    PrefabCatalogSO catalog;
    EXPECT_EQ(catalog.GetEntry(PrefabType::SpeedPad), nullptr);
    catalog.entries = {Row(PrefabType::Knife, "Knife"), Row(PrefabType::SpeedPad, "First"),
                       Row(PrefabType::SpeedPad, "Second")};
    // Two rows share this kind and the earlier one wins, so row order decides what a duplicate
    // kind resolves to.
    const PrefabCatalogEntry* entry = catalog.GetEntry(PrefabType::SpeedPad);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->displayName, "First");
    EXPECT_EQ(catalog.GetEntry(PrefabType::GoalArea), nullptr);
}

TEST(UserMapCatalog, AFreshRowHasNoKindAndRotatesAndScales) {
    const PrefabCatalogEntry row;
    EXPECT_EQ(static_cast<int>(row.id), 0);
    // 5 is bits 1 and 4 together; the next check shows that the tint bit is not among them.
    EXPECT_EQ(static_cast<int>(row.defaultCapability), 5);
    EXPECT_EQ(row.defaultCapability & EditCapability::TintColor, EditCapability::None);
}

TEST(UserMapCatalog, KindsAreNamedAndSquaresAreTwentyToTwentyFour) {
    struct Case {
        int value;
        const char* name;
        bool square;
    };
    // A number without a name, such as 0, 17, 19 or 25, is named by its digits, so it can still be
    // printed. 19 and 25 sit just outside the square range on either side.
    const Case cases[] = {{0, "0", false},
                          {1, "CloneBooster", false},
                          {10, "CrusherWall", false},
                          {15, "BlueBreakable", false},
                          {17, "17", false},
                          {19, "19", false},
                          {20, "SquareRed", true},
                          {22, "SquareGreen", true},
                          {24, "SquarePink", true},
                          {25, "25", false}};
    for (const Case& c : cases) {
        const auto type = static_cast<PrefabType>(c.value);
        EXPECT_EQ(engine::EnumName(type), c.name) << c.value;
        EXPECT_EQ(IsSquare(type), c.square) << c.value;
    }
}

}  // namespace
