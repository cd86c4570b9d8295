/*
 * Checks the betting book: which stakes it accepts, how multipliers follow from the stakes, and
 * what a race result pays, refunds or loses. PlaceBet takes the coins at once, and
 * ProcessBetResults later credits the player and empties the book. Balances are therefore compared
 * from after the stakes were placed, and a lost bet changes nothing more at settlement.
 */
#include "game/race/BettingManager.h"

#include <limits>

#include "game/race/SquareController.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

using Tovrik::Core::BetOutcome;
using Tovrik::Core::SquareColorType;
using Tovrik::Entities::SquareController;

namespace {

class BettingManagerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        MakeManagers();
        // Enough coins that the limit tests are refused for the amount and not for the balance.
        player().SetCoins(100000);
    }
    SquareController* Square(SquareColorType color, const char* name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<SquareController>();
        s->squareColor = color;
        s->squareName = name;
        return s;
    }
    // These initializers run while the fixture is constructed, before SetUp, so the squares exist
    // before the managers do.
    SquareController* red = Square(SquareColorType::Red, "Red");
    SquareController* blue = Square(SquareColorType::Blue, "Blue");
    SquareController* green = Square(SquareColorType::Green, "Green");
    SquareController* pink = Square(SquareColorType::Pink, "Pink");
};

TEST_F(BettingManagerTest, LimitsAcceptTheBoundsAndRefuseBeyondThem) {
    struct Case {
        int amount;
        bool accepted;
    };
    for (Case c : {Case{9, false}, Case{10, true}, Case{1000, true}, Case{1001, false}}) {
        book().ResetBets();
        EXPECT_EQ(book().PlaceBet(red, c.amount), c.accepted) << c.amount;
    }
    book().ResetBets();
    // Blue is staked three times and red twice, 3000 and 2000. Both pass 1000, so that maximum
    // holds for a single stake and not for the sum on a colour; only the total of 5000 stops the
    // next one.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(book().PlaceBet(i % 2 ? red : blue, 1000));
    EXPECT_EQ(book().GetTotalBetAmount(), 5000);
    EXPECT_FALSE(book().PlaceBet(green, 10));  // 5010 > 5000
    EXPECT_FALSE(book().PlaceBet(nullptr, 100));
}

TEST_F(BettingManagerTest, RefusedStakeForLackOfCoinsTakesNothing) {
    player().SetCoins(50);
    // 60 is within the book's limits, so the 50 coins are the only reason to refuse.
    EXPECT_FALSE(book().PlaceBet(red, 60));
    EXPECT_EQ(player().CurrentCoins(), 50);
    EXPECT_FALSE(book().HasBetOn(SquareColorType::Red));
}

TEST_F(BettingManagerTest, RepeatedStakesOnOneColourShareTheBookEntry) {
    std::vector<std::pair<std::string, int>> events;
    book().OnBetPlaced.Connect([&](SquareController*, int a) { events.push_back({"placed", a}); });
    book().OnBetUpdated.Connect([&](SquareController*, int a) {
        events.push_back({"updated", a});
    });
    EXPECT_TRUE(book().PlaceBet(red, 1000));
    EXPECT_TRUE(book().PlaceBet(red, 1000));
    EXPECT_EQ(book().GetBetAmount(SquareColorType::Red), 2000);
    EXPECT_EQ(book().GetBetCount(SquareColorType::Red), 2);
    EXPECT_EQ(player().CurrentCoins(), 98000);
    // The second stake raises only the update event, which carries the colour's new total of 2000
    // and not the 1000 just added.
    EXPECT_EQ(events,
              (std::vector<std::pair<std::string, int>>{{"placed", 1000}, {"updated", 2000}}));
}

TEST_F(BettingManagerTest, DynamicMultipliersFallWithTheShareOfStakes) {
    struct Case {
        std::vector<SquareController*> stakes;
        std::vector<std::pair<SquareColorType, float>> expected;
    };
    // These figures follow 5 - 3 x share, where the share is a colour's part of the number of
    // stakes placed. Three of four stakes give 5 - 2.25 = 2.75, one of four gives 4.25, and a
    // colour staked alone gives 2.
    const std::vector<Case> cases = {
        {{red}, {{SquareColorType::Red, 2.0f}}},
        {{red, blue}, {{SquareColorType::Red, 3.5f}, {SquareColorType::Blue, 3.5f}}},
        {{red, blue, green},
         {{SquareColorType::Red, 4.0f},
          {SquareColorType::Blue, 4.0f},
          {SquareColorType::Green, 4.0f}}},
        {{red, red, red, blue}, {{SquareColorType::Red, 2.75f}, {SquareColorType::Blue, 4.25f}}},
    };
    for (const Case& c : cases) {
        book().ResetBets();
        for (SquareController* s : c.stakes) ASSERT_TRUE(book().PlaceBet(s, 10));
        for (auto [color, m] : c.expected) EXPECT_FLOAT_EQ(book().GetMultiplier(color), m);
        // A colour without stakes stays at the base of 2 and does not get the 5 that a share of 0
        // would suggest. An empty book gives 2 as well.
        EXPECT_FLOAT_EQ(book().GetMultiplier(SquareColorType::Pink), 2.0f);  // unstaked
    }
    book().ResetBets();
    EXPECT_FLOAT_EQ(book().GetMultiplier(SquareColorType::Red), 2.0f);
}

TEST_F(BettingManagerTest, SettlementPaysRefundsAndLosesWithTheirTextsAndLogsEachStake) {
    const std::string kSettled = "[BettingManager] Settled ";
    struct Case {
        std::vector<std::pair<SquareController*, int>> stakes;
        SquareController* winner;
        BetOutcome outcome;
        int amount;
        std::string text;
        // Differs from amount for a loss: the result reports -150, but the coins left the balance
        // when the stakes were placed, so the change here is 0.
        int balanceChange;                 // after the stakes were taken
        std::vector<std::string> settled;  // a line a stake, in colour order
    };
    // Multipliers depend on how many stakes were placed, not on their size, so 15 on red and 10 on
    // blue both pay x3.5. 15 x 3.5 = 52.5 pays 52, so std::round, which gives 53, would not fit.
    // Three stakes of 10 on red settle as a single line of 30. A race without a winner counts as
    // NoBet but still reports the refunded amount.
    const std::vector<Case> cases = {
        {{{red, 15}, {blue, 10}},
         red,
         BetOutcome::BetWon,
         52,
         "Congratulations! You won 52 coins. Winner: 'Red' (Red)!",
         52,
         {"Red: stake 15, won 52 coins (x3.5)", "Blue: stake 10, lost 10 coins"}},
        {{{red, 15}, {blue, 10}},
         blue,
         BetOutcome::BetWon,
         35,
         "Congratulations! You won 35 coins. Winner: 'Blue' (Blue)!",
         35,
         {"Red: stake 15, lost 15 coins", "Blue: stake 10, won 35 coins (x3.5)"}},
        {{{red, 10}, {red, 10}, {red, 10}, {blue, 11}},
         blue,
         BetOutcome::BetWon,
         47,  // 4.25 x 11 = 46.75 rounds up
         "Congratulations! You won 47 coins. Winner: 'Blue' (Blue)!",
         47,
         {"Red: stake 30, lost 30 coins", "Blue: stake 11, won 47 coins (x4.25)"}},
        {{{red, 100}},
         red,
         BetOutcome::BetWon,
         200,
         "Congratulations! You won 200 coins. Winner: 'Red' (Red)!",
         200,
         {"Red: stake 100, won 200 coins (x2)"}},
        {{{red, 100}, {blue, 50}},
         green,
         BetOutcome::BetLost,
         -150,
         "Too bad! You lost 150 coins. Winner: 'Green' (Green).",
         0,
         {"Red: stake 100, lost 100 coins", "Blue: stake 50, lost 50 coins"}},
        {{{red, 1000}, {blue, 500}},
         nullptr,
         BetOutcome::NoBet,
         1500,
         "The race had no winner. Your 1,500 coins were refunded.",
         1500,
         {"Red: stake 1,000, refunded 1,000 coins", "Blue: stake 500, refunded 500 coins"}},
        {{}, pink, BetOutcome::NoBet, 0, "No bets were placed.", 0, {}},
    };
    for (const Case& c : cases) {
        for (auto [square, amount] : c.stakes) ASSERT_TRUE(book().PlaceBet(square, amount));
        // Read after the stakes are placed, so the difference shows only what settlement credits.
        const int before = player().CurrentCoins();
        // Starts after the stakes, so the lines logged while placing them are not captured.
        tests::LogCapture capture;
        auto result = book().ProcessBetResults(c.winner);
        std::vector<std::string> settled;
        // rfind with position 0 tests for the prefix; what follows it is kept for the comparison.
        for (const std::string& line : capture.Of(engine::LogType::Trace))
            if (line.rfind(kSettled, 0) == 0) settled.push_back(line.substr(kSettled.size()));
        EXPECT_EQ(settled, c.settled) << c.text;
        EXPECT_EQ(result.Outcome, c.outcome) << c.text;
        EXPECT_EQ(result.AmountChanged, c.amount) << c.text;
        EXPECT_EQ(result.DefaultDescription, c.text);
        EXPECT_EQ(player().CurrentCoins() - before, c.balanceChange) << c.text;
        // The next case relies on this, since the loop does not reset the book itself.
        EXPECT_EQ(book().GetTotalBetAmount(), 0);  // the book is emptied
    }
}

TEST_F(BettingManagerTest, NearTheBalanceCapTheResultCarriesWhatWasReallyCredited) {
    constexpr int kFull = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int balance;   // before the stake of 500 on red alone, which pays 1,000
        int raisedTo;  // coins that came in during the race (-1: none)
        SquareController* winner;
        int credited;
        const char* description;
    };
    // In the second case the stake leaves the balance 647 below the maximum, so only 647 of the
    // 1,000 won can be credited. In the third, coins arriving during the race leave room for 300
    // of the 500 to be refunded. The texts must name these credited amounts, not the nominal ones.
    const Case cases[] = {
        {"a win with room", kFull - 1000, -1, red, 1000,
         "Congratulations! You won 1,000 coins. Winner: 'Red' (Red)!"},
        {"a win that fills the balance", kFull - 147, -1, red, 647,
         "Congratulations! You won 647 coins. Winner: 'Red' (Red)!"},
        {"a refund that fills the balance", 1000, kFull - 300, nullptr, 300,
         "The race had no winner. Your 300 coins were refunded."},
        {"a refund on a full balance", 1000, kFull, nullptr, 0,
         "The race had no winner. Your 0 coins were refunded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().SetCoins(c.balance);
        ASSERT_TRUE(book().PlaceBet(red, 500));
        if (c.raisedTo >= 0) player().SetCoins(c.raisedTo);
        const int before = player().CurrentCoins();
        const auto result = book().ProcessBetResults(c.winner);
        EXPECT_EQ(result.AmountChanged, c.credited);
        EXPECT_EQ(player().CurrentCoins() - before, c.credited);
        EXPECT_EQ(result.DefaultDescription, c.description);
    }
    // A payout beyond the largest balance is capped, not wrapped.
    book().maxBetAmount = book().maxTotalBetAmount = 2'000'000'000;
    // The whole balance is staked, leaving 0. The payout of 4,000,000,000 exceeds the largest int,
    // so the amount credited and the final balance are both exactly that maximum.
    player().SetCoins(2'000'000'000);
    ASSERT_TRUE(book().PlaceBet(red, 2'000'000'000));
    const auto result = book().ProcessBetResults(red);  // x2
    EXPECT_EQ(result.AmountChanged, kFull);
    EXPECT_EQ(player().CurrentCoins(), kFull);
}

}  // namespace
