/*
 * Checks the player's profile, meaning coins, unlocked maps, vibration and daily reward, both in
 * memory and in the Prefs store behind it. MakeManagers creates the profile, which reads the store
 * as it starts, so tests that begin with saved data write Prefs first. Claims depend on the
 * current UTC date, which the tests fix through DateTime.
 */
#include "game/core/PlayerData.h"

#include <limits>

#include "engine/core/DateTime.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/GameFixture.h"

using engine::DateTime;
using engine::Prefs;
using Tovrik::Core::PlayerData;

namespace {

class PlayerDataTest : public testing_support::GameFixture {
protected:
    // The start date is static and would otherwise carry over into the next test.
    void TearDown() override { DateTime::SetStart(std::nullopt); }

    // One second past midnight UTC is still the previous day in zones to the west, so a date taken
    // from local time there would give a different answer.
    void SetToday(const char* date) {
        DateTime::SetStart(DateTime::ParseUtc(std::string(date) + "T00:00:01Z"));
    }
    std::vector<int> coinEvents;
    // Call after MakeManagers, since it connects to the existing profile. Changes made earlier are
    // not recorded.
    void Listen() {
        player().OnCoinsChanged.Connect([this](int coins) { coinEvents.push_back(coins); });
    }
};

TEST_F(PlayerDataTest, FirstRunGivesTheDefaultProfile) {
    MakeManagers();
    EXPECT_EQ(player().CurrentCoins(), 1000);
    EXPECT_FALSE(player().IsMapUnlocked("Map01"));
    EXPECT_FALSE(player().IsMapUnlocked(""));
    EXPECT_TRUE(player().IsVibrationEnabled());
    EXPECT_EQ(player().DailyStreak(), 0);
    EXPECT_EQ(player().LastClaimISO(), "");
    EXPECT_TRUE(player().CanClaimDailyReward());
}

TEST_F(PlayerDataTest, SpendAndAddEdgesSaveAndRaiseOnlyOnRealChanges) {
    MakeManagers();
    Listen();
    // Spending zero or less succeeds without touching the balance; a negative amount must not add
    // coins.
    EXPECT_TRUE(player().SpendCoins(0));
    EXPECT_TRUE(player().SpendCoins(-5));
    player().AddCoins(0);
    EXPECT_TRUE(coinEvents.empty());
    EXPECT_FALSE(Prefs::HasKey(PlayerData::PLAYER_COINS_KEY));  // nothing was saved

    EXPECT_FALSE(player().SpendCoins(1001));
    EXPECT_TRUE(player().SpendCoins(1000));
    EXPECT_EQ(player().CurrentCoins(), 0);
    EXPECT_EQ(Prefs::GetInt(PlayerData::PLAYER_COINS_KEY), 0);
    player().SetCoins(-40);
    EXPECT_EQ(player().CurrentCoins(), 0);
    player().AddCoins(250);
    // The refused 1001 raises nothing. Spending 1000 gives the first 0, SetCoins(-40) is clamped
    // and gives the second, and adding 250 gives the last. SetCoins thus raises even when the
    // balance stays the same.
    EXPECT_EQ(coinEvents, (std::vector<int>{0, 0, 250}));

    // A full balance stays full, in memory and in the store.
    player().SetCoins(std::numeric_limits<int>::max() - 5);
    // The plain sum would pass the int maximum by 95, so the addition has to stop at the limit
    // instead of wrapping to a negative balance.
    player().AddCoins(100);
    EXPECT_EQ(player().CurrentCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt(PlayerData::PLAYER_COINS_KEY), std::numeric_limits<int>::max());
}

TEST_F(PlayerDataTest, ProfileIsReadBackFromTheStoreWithEmptyMapNamesKept) {
    Prefs::SetInt(PlayerData::PLAYER_COINS_KEY, 321);
    Prefs::SetString(PlayerData::UNLOCKED_MAPS_KEY, "Map02,,Map03");
    Prefs::SetInt(PlayerData::DAILY_STREAK_KEY, 4);
    MakeManagers();
    EXPECT_EQ(player().CurrentCoins(), 321);
    EXPECT_TRUE(player().IsMapUnlocked("Map02"));
    EXPECT_TRUE(player().IsMapUnlocked("Map03"));
    EXPECT_EQ(player().DailyStreak(), 4);
    player().UnlockMap("Map04");
    // The empty name between the two commas is read as an entry of its own. It is written back
    // first, which leaves the leading comma, and the other names follow in order.
    EXPECT_EQ(Prefs::GetString(PlayerData::UNLOCKED_MAPS_KEY), ",Map02,Map03,Map04");
}

TEST_F(PlayerDataTest, UnlockingRaisesOnceAndIgnoresEmptyNames) {
    MakeManagers();
    std::vector<std::string> unlocked;
    PlayerData::OnMapUnlockedEvent.Connect(managers->GetComponent<PlayerData>(),
                                           [&](const std::string& s) { unlocked.push_back(s); });
    // Three calls give one event: the repeat finds the map already unlocked and the empty name is
    // dropped.
    player().UnlockMap("Map02");
    player().UnlockMap("Map02");
    player().UnlockMap("");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Map02"}));
}

TEST_F(PlayerDataTest, DailyStreakFollowsUtcDates) {
    MakeManagers();
    struct Step {
        const char* today;
        bool canClaim;
        int streak;
    };
    // The steps share one profile, so their order matters: each streak follows from the claim
    // before it.
    const Step steps[] = {
        {"2024-03-01", true, 1},
        {"2024-03-02", true, 2},
        {"2024-03-04", true, 1},   // a day was missed
        {"2024-03-04", false, 1},  // claimed again today without asking: coins, same streak
    };
    int coins = player().CurrentCoins();
    for (const Step& s : steps) {
        SetToday(s.today);
        EXPECT_EQ(player().CanClaimDailyReward(), s.canClaim) << s.today;
        // Pays even when CanClaimDailyReward is false, as in the last step, so callers must ask
        // first. The streak grows only when the last claim was yesterday.
        player().ProcessClaimDailyReward(100);
        coins += 100;
        EXPECT_EQ(player().DailyStreak(), s.streak) << s.today;
        EXPECT_EQ(player().LastClaimISO(), s.today);
        EXPECT_EQ(player().CurrentCoins(), coins);
    }
    SetToday("2024-03-02");  // a claim dated in the future blocks
    EXPECT_FALSE(player().CanClaimDailyReward());
}

// A stored date that is not in ISO form counts as no earlier claim, so the streak of 6 becomes 1
// and not 7.
TEST_F(PlayerDataTest, UnparsableClaimDateAllowsAClaimAndRestartsTheStreak) {
    Prefs::SetString(PlayerData::LAST_CLAIM_ISO_KEY, "03/01/2024");
    Prefs::SetInt(PlayerData::DAILY_STREAK_KEY, 6);
    MakeManagers();
    SetToday("2024-03-05");
    EXPECT_TRUE(player().CanClaimDailyReward());
    player().ProcessClaimDailyReward(50);
    EXPECT_EQ(player().DailyStreak(), 1);
}

TEST_F(PlayerDataTest, ResetProgressKeepsBalanceAndClaimDate) {
    MakeManagers();
    SetToday("2024-03-01");
    player().ProcessClaimDailyReward(100);
    player().UnlockMap("Map02");
    player().SetVibrationEnabled(false);
    EXPECT_FALSE(player().IsVibrationEnabled());
    player().ResetGameProgress();
    EXPECT_FALSE(player().IsMapUnlocked("Map02"));
    EXPECT_TRUE(player().IsVibrationEnabled());
    EXPECT_EQ(player().DailyStreak(), 0);
    // 1000 to begin with plus the 100 claimed. Because the claim date also survives, a reset does
    // not open a second claim on the same day.
    EXPECT_EQ(player().CurrentCoins(), 1100);
    EXPECT_EQ(player().LastClaimISO(), "2024-03-01");
    EXPECT_FALSE(player().CanClaimDailyReward());
}

TEST_F(PlayerDataTest, SecondProfileDestroysItselfAndTheFirstSurvivesSceneLoads) {
    MakeManagers();
    PlayerData* first = &player();
    // The next scene brings a profile of its own, which must give way to the one already living.
    // The address check shows that the first was kept, not replaced by an equal one.
    rt.scenes().Register(
        "Next", [] { engine::GameObject::Create("Managers")->AddComponent<PlayerData>(); });
    rt.scenes().LoadSceneNow("Next");
    Frames(1);
    EXPECT_EQ(&player(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PlayerData>().size(), 1u);
}

}  // namespace
