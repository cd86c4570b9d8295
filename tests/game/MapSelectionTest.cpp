// The map list and its unlock dialog, clicked as a player would: which entries are locked, the
// unlock by coins and its refusals, the dialog's closing, and a list rebuilt on every opening.
#include <set>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "tests/game/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace menu_test {
namespace {

using engine::LogType;

class MapSelectionTest : public MenuFixture {
protected:
    // Opens the dialog of a locked map and lets it appear.
    void OpenDialogFor(const std::string& scene) {
        // Needs a loaded menu and a map that is locked. A failed assertion ends this helper only;
        // the calling test records the failure and runs on.
        OpenMapList();
        Click("MapItem_" + scene + "/SelectMapButton");
        Seconds(0.5);
        ASSERT_TRUE(Shown("UnlockConfirmationPanel"));
    }
    // Returns the scene names of the entries that report themselves locked, and checks on the way
    // that each of them shows its overlay. Entries marked for destruction are skipped, because
    // those of an earlier build may still exist.
    std::set<std::string> LockedEntries() {
        std::set<std::string> locked;
        for (MapItemUI* item : engine::FindObjectsOfType<MapItemUI>())
            if (!item->IsMarkedForDestroy() && item->IsLocked()) {
                locked.insert(item->CurrentMapData()->sceneToLoad);
                EXPECT_TRUE(item->lockOverlay->activeSelf()) << item->gameObject().name();
            }
        return locked;
    }
};

// An entry is locked when three things hold: it stands in the seventh position or later, its scene
// is in the list of maps requiring an unlock, and the profile has not unlocked it.
TEST_F(MapSelectionTest, OnlyRequiredMapsFromTheSeventhSlotOnAreLockedUntilTheProfileUnlocksThem) {
    struct Case {
        const char* name;
        std::vector<int> slots;  // map numbers, 0 an empty slot
        std::vector<std::string> requiring;
        std::vector<std::string> unlocked;
        std::set<std::string> locked;
        int entries;
    };
    // In the third case the empty slot pushes Map06 to position 7 and Map07 to position 8, so both
    // are locked although Map06 is only the sixth map. The slot itself makes no entry, which
    // leaves 7.
    const Case cases[] = {
        {"all required, none unlocked",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {"Map01", "Map02", "Map03", "Map04", "Map05", "Map06", "Map07", "Map08"},
         {},
         {"Map07", "Map08"},
         8},
        {"a late map that is not required", {1, 2, 3, 4, 5, 6, 7, 8}, {"Map08"}, {}, {"Map08"}, 8},
        {"an empty slot still takes its position",
         {1, 2, 0, 3, 4, 5, 6, 7},
         {"Map06", "Map07"},
         {},
         {"Map06", "Map07"},
         7},
        // Last: the profile keeps its unlocks.
        {"unlocked in the profile",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {"Map07", "Map08"},
         {"Map07"},
         {"Map08"},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const MapData*> list;
        for (int n : c.slots) list.push_back(n ? &maps[static_cast<std::size_t>(n - 1)] : nullptr);
        LoadMenu(list);
        for (const std::string& scene : c.unlocked) player().UnlockMap(scene);
        // Set after the menu is loaded, since the panel belongs to it, and before the list is
        // opened, since opening builds the entries.
        panel().mapsRequiringUnlock = c.requiring;
        OpenMapList();
        EXPECT_EQ(LockedEntries(), c.locked);
        EXPECT_EQ(EntryCount(), c.entries);
        Click("MapSelectionPanel/CloseButton");
    }
}

TEST_F(MapSelectionTest, PayingExactlyThePriceUnlocksTheMapAndKeepsTheListOpenWithoutLoading) {
    // The balance equals the price, the lowest amount that must still pay.
    LoadMenu(1000);
    OpenDialogFor("Map07");
    EXPECT_EQ(TextOf("UnlockConfirmationPanel/TitleText"), "UNLOCK MAP");
    EXPECT_EQ(TextOf("UnlockConfirmationPanel/MessageText"),
              "Watch a video ad or\nspend 1000 coins to\nunlock Map 07?");
    EXPECT_EQ(TextOf("UnlockWithCoinButton/Label"), "UNLOCK FOR\n1000 COINS");
    EXPECT_TRUE(ButtonAt("UnlockWithCoinButton").interactable);

    // The dialog closes in real time, also behind a frozen race clock.
    engine::Time::SetTimeScale(0);
    Click("UnlockWithCoinButton");
    // The charge and the unlock take effect with the press itself, while the dialog is still
    // closing.
    EXPECT_EQ(player().CurrentCoins(), 0);
    EXPECT_TRUE(player().IsMapUnlocked("Map07"));
    EXPECT_FALSE(Entry("Map07").IsLocked());
    EXPECT_TRUE(Entry("Map08").IsLocked());
    EXPECT_EQ(EntryCount(), 8);
    Seconds(0.35);
    EXPECT_FALSE(Shown("UnlockConfirmationPanel"));
    EXPECT_TRUE(Shown("MapSelectionPanel"));
    EXPECT_EQ(rt.scenes().activeName(), kMenu);
    // A pending load would change the scene later on, so the unchanged scene name alone would not
    // prove that unlocking does not start the map.
    EXPECT_FALSE(rt.scenes().HasPendingLoad());
    EXPECT_TRUE(Logged(LogType::Info,
                       "Unlock action successful for map: Map07 (via Coin). Unlocking map..."));
    // The time scale is static state and would stay at zero for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(MapSelectionTest, TooFewCoinsGreyThePayButtonAndAFailedPaymentChargesNothing) {
    // One coin short of the price.
    LoadMenu(999);
    OpenDialogFor("Map08");
    EXPECT_FALSE(ButtonAt("UnlockWithCoinButton").interactable);
    EXPECT_EQ(Find<engine::Text>("UnlockWithCoinButton/Label").color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    Click("UnlockWithCoinButton");
    EXPECT_TRUE(Shown("UnlockConfirmationPanel"));  // the press did not reach it

    // Calls the handler directly, past the greyed button, to show that it checks the balance
    // itself: it warns, charges nothing and still closes the dialog.
    dialog().OnUnlockWithCoinButtonClicked();
    EXPECT_TRUE(
        Logged(LogType::Warning, "Not enough coins to unlock map or PlayerData instance is null."));
    EXPECT_TRUE(Logged(LogType::Warning,
                       "Could not unlock map Map08 with coins (not enough or other issue)."));
    EXPECT_EQ(player().CurrentCoins(), 999);
    EXPECT_TRUE(Entry("Map08").IsLocked());
    Seconds(0.35);
    EXPECT_FALSE(Shown("UnlockConfirmationPanel"));
}

TEST_F(MapSelectionTest, ASecondPayPressWhileTheDialogClosesChargesNothing) {
    // Enough for two payments, so a double charge would show as 500 instead of 1500. With a
    // smaller balance the second charge would fail for lack of coins and prove nothing.
    LoadMenu(2500);
    OpenDialogFor("Map07");
    Click("UnlockWithCoinButton");
    // The whole panel stops taking input at the first press, which blocks the second click. The
    // direct call after it goes around that block, so it tests the handler alone.
    EXPECT_FALSE(dialog().panelCanvasGroup->interactable);
    Click("UnlockWithCoinButton");
    dialog().OnUnlockWithCoinButtonClicked();  // its action is gone too
    Seconds(0.35);
    EXPECT_EQ(player().CurrentCoins(), 1500);
    // Pressed after the dialog has gone: nothing.
    dialog().OnUnlockWithCoinButtonClicked();
    dialog().OnWatchAdButtonClicked();
    EXPECT_EQ(player().CurrentCoins(), 1500);
}

TEST_F(MapSelectionTest, PayingForAMapUnlockedMeanwhileChargesNothing) {
    LoadMenu(2500);
    OpenDialogFor("Map07");
    player().UnlockMap("Map07");  // a video's reward arrived first
    Click("UnlockWithCoinButton");
    // The lock is looked at again when the player pays, not only when the dialog opened; otherwise
    // 1000 coins would go for a map already owned.
    EXPECT_EQ(player().CurrentCoins(), 2500);
    EXPECT_FALSE(Entry("Map07").IsLocked());
}

TEST_F(MapSelectionTest, WithoutAReadyVideoTheDialogClosesAndTheMapStaysLocked) {
    // The coins would cover the price, so the unchanged balance shows that a missing video does
    // not fall back to paying.
    LoadMenu(1000);
    OpenDialogFor("Map07");
    Click("WatchAdButton");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "AdManager not ready or Rewarded video not available for placement: "
                       "UnlockMapPlacement"));
    Seconds(0.35);
    EXPECT_FALSE(Shown("UnlockConfirmationPanel"));
    EXPECT_TRUE(Entry("Map07").IsLocked());
    EXPECT_EQ(player().CurrentCoins(), 1000);
}

TEST_F(MapSelectionTest, CancelClosesTheDialogAndAnUnlockedMapLoadsItsScene) {
    LoadMenu(1000);
    OpenDialogFor("Map07");
    Click("UnlockConfirmationPanel/CancelButton");
    EXPECT_TRUE(Logged(LogType::Trace, "User cancelled unlock map action."));
    Seconds(0.35);
    EXPECT_FALSE(Shown("UnlockConfirmationPanel"));

    // The target scene must be registered before the click that loads it; an empty builder is
    // enough. Map02 stands in the second position, so it is not locked.
    rt.scenes().Register("Map02", [] {});
    Click("MapItem_Map02/SelectMapButton");
    EXPECT_EQ(rt.scenes().activeName(), "Map02");
}

TEST_F(MapSelectionTest, AMapWithoutASceneSaysWhichDescriptorLacksItAndTheMenuStays) {
    // The second field, the scene name, is empty, and the entry's object is named after it, hence
    // the bare "MapItem_" in the path below. The menu keeps a pointer to this descriptor, so it
    // has to outlive the list.
    const MapData broken{"Broken Map", "", nullptr, 0, "BrokenMapData"};
    LoadMenu({&broken});
    OpenMapList();
    // Starts after the list is built, so that only errors raised by the click are compared.
    tests::LogCapture capture;
    Click("MapItem_/SelectMapButton");
    EXPECT_EQ(capture.Of(LogType::Error),
              (std::vector<std::string>{
                  "SceneToLoad cho map 'Broken Map' (BrokenMapData) chưa được cài đặt!"}));
    EXPECT_EQ(rt.scenes().activeName(), kMenu);
    EXPECT_FALSE(rt.scenes().HasPendingLoad());
}

TEST_F(MapSelectionTest, EveryOpeningRebuildsOneEntryPerMap) {
    LoadMenu();
    for (int opening = 0; opening < 3; ++opening) {
        OpenMapList();
        EXPECT_EQ(EntryCount(), 8);
        Click("MapSelectionPanel/CloseButton");
        EXPECT_FALSE(Shown("MapSelectionPanel"));
    }
    panel().OpenPanel();
    // Rebuilds the list again with no frame in between. The first set of entries may still be
    // waiting for destruction, and counting them too would give 16.
    panel().RefreshMapList();
    EXPECT_EQ(EntryCount(), 8);
}

TEST_F(MapSelectionTest, TheMenuShowsTheBalanceAtOnceAndFollowsItOnlyWhileEnabled) {
    LoadMenu(1500);
    auto& menu = *engine::FindObjectsOfType<MainMenuController>()[0];
    const engine::Text& label = *menu.coinsDisplayText;
    EXPECT_EQ(label.text, "1.5k");
    // Counted while the menu is enabled, to compare after it has been switched off and on again.
    const std::size_t listeners = player().OnCoinsChanged.Count();

    menu.gameObject().SetActive(false);
    // The balance falls from 1500 to 900 while the menu is off; the label keeps the old value and
    // catches up when the menu is enabled.
    player().SpendCoins(600);
    EXPECT_EQ(label.text, "1.5k");
    menu.gameObject().SetActive(true);
    EXPECT_EQ(label.text, "900");
    // A higher count would mean that enabling had subscribed again without the earlier
    // subscription being dropped.
    EXPECT_EQ(player().OnCoinsChanged.Count(), listeners);
    player().AddCoins(100);
    EXPECT_EQ(label.text, "1k");
}

}  // namespace
}  // namespace menu_test
