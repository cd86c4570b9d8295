/*
 * Drives the betting panel the way a player does, with clicks and typed text, and checks its rows,
 * labels and messages and the bets it places. OpenBetting loads a race and opens the panel; Stake
 * types an amount into a square's row, which corrects it to what is allowed. Such an amount is
 * only pending: the panel subtracts it from the balance it shows, while the book and the player's
 * coins change only when Start Race is clicked. Skip and Close discard it.
 */
#include "tests/game/ScreenFixture.h"

#include <limits>

#include "engine/ui/Image.h"
#include "game/screens/BetItemUI.h"

namespace screen_test {
namespace {

class BettingScreenTest : public ScreenFixture {
protected:
    // The race with its betting panel open and settled.
    void OpenBetting(std::vector<SquareSpec> squares, int coins = 1000) {
        LoadRace(std::move(squares), coins);
        Click("OpenBettingButton");
        // Gives the opening animation time to finish, so that later clicks meet a panel at rest.
        Seconds(0.5);
    }
    // Rows are found by the square's name, so names must differ within a race.
    BetItemUI& Row(const std::string& square) { return Find<BetItemUI>("BetItem_" + square); }
    std::string Input(const std::string& square) {
        return Find<engine::InputField>("BetItem_" + square + "/BetAmountInput").text();
    }
    std::string Feedback(const std::string& square) {
        return TextOf("BetItem_" + square + "/FeedbackText");
    }
    void Stake(const std::string& square, int amount) {
        Type("BetItem_" + square + "/BetAmountInput", std::to_string(amount));
    }
};

TEST_F(BettingScreenTest, RowsAreBuiltOnePerSquareInSceneOrderWithTheirPictures) {
    OpenBetting({{"Ann", SquareColorType::Pink},
                 {"Bob", SquareColorType::Blue},
                 {"Cid", SquareColorType::Purple}});
    const auto& container = *panel().betItemContainer;
    ASSERT_EQ(container.childCount(), 3u);
    const char* names[] = {"Ann", "Bob", "Cid"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The child order is checked as well, since the rows have to follow the scene's order of
        // squares.
        EXPECT_EQ(container.GetChild(i)->gameObject().name(), std::string("BetItem_") + names[i]);
        EXPECT_EQ(TextOf(std::string("BetItem_") + names[i] + "/SquareNameText"), names[i]);
        EXPECT_EQ(Input(names[i]), "0");
    }
    // With no bets placed the label shows the multiplier alone, without a count in brackets.
    EXPECT_EQ(TextOf("BetItem_Bob/MultiplierText"), "x2");
    EXPECT_EQ(TextOf("BetItem_Bob/QuickBetButton/Label"), "+500");

    auto& body = Find<engine::Image>("BetItem_Ann/SquareImage");
    EXPECT_EQ(body.sprite, content::GameArt::Get().Sprite("Body/Pink"));
    EXPECT_TRUE(Find<engine::Image>("BetItem_Ann/FaceImage").enabled());
    // The purple template has no "Mat": the row shows its body and hides the face.
    EXPECT_TRUE(Find<engine::Image>("BetItem_Cid/SquareImage").enabled());
    EXPECT_FALSE(Find<engine::Image>("BetItem_Cid/FaceImage").enabled());
    EXPECT_EQ(TextOf("BettingPanel/TotalBetText"), "0");
    EXPECT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "1,000");
}

TEST_F(BettingScreenTest, TheMultiplierShowsItsBandInColourAndTheBetsPlaced) {
    OpenBetting({{"Ann", SquareColorType::Pink}});
    struct Case {
        float multiplier;
        int bets;
        const char* text;
        engine::Color colour;
    };
    const engine::Color low{0.8f, 0.8f, 0.2f}, base{0.7f, 0.7f, 0.7f}, good{0.1f, 0.8f, 0.1f},
        high{1, 0.5f, 0};
    // The bands are below 2, from 2 to below 3, from 3 to below 4, and 4 or more. The colour
    // follows the exact value and not the rounded text: 1.99 reads "x2" but keeps the low colour.
    // The count appears only when it is above 0.
    const Case cases[] = {
        {1.5f, 0, "x1.5", low},      {1.99f, 2, "x2 (2 bets)", low},
        {2, 1, "x2 (1 bets)", base}, {2.9f, 0, "x2.9", base},
        {3, 0, "x3", good},          {3.8f, 5, "x3.8 (5 bets)", good},
        {4, 3, "x4 (3 bets)", high}, {5, 0, "x5", high},
    };
    auto& label = Find<engine::Text>("BetItem_Ann/MultiplierText");
    for (const Case& c : cases) {
        // Called directly, so values can be shown that a book with a single square would not
        // produce.
        Row("Ann").UpdateMultiplier(c.multiplier, c.bets);
        EXPECT_EQ(label.text, c.text) << c.multiplier;
        EXPECT_EQ(label.color, c.colour) << c.multiplier;
    }
}

TEST_F(BettingScreenTest, ASceneWithoutSquaresShowsAnEmptyListAndTheFullBalance) {
    OpenBetting({}, 12500);
    EXPECT_EQ(panel().betItemContainer->childCount(), 0u);
    EXPECT_EQ(TextOf("BettingPanel/TotalBetText"), "0");
    EXPECT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "12,500");
}

TEST_F(BettingScreenTest, TheLargestBalanceFitsItsPlaceBesideTheTotal) {
    OpenBetting({{"Ann", SquareColorType::Red}}, std::numeric_limits<int>::max());
    Stake("Ann", 1000);
    // 2,147,483,647 less the pending 1,000. This keeps all ten digits, so the label stays at its
    // widest.
    ASSERT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "2,147,482,647");
    // The screen's edges of a label's text as drawn, and of a rectangle.
    auto span = [this](const std::string& path, bool text) {
        const auto& rect = static_cast<const engine::RectTransform&>(Find(path).transform());
        const float left = rect.rect().xMin();
        const float right =
            text ? left + Find<engine::Text>(path).preferredSize().x : rect.rect().xMax();
        return std::pair{rect.TransformPoint(engine::Vec3{left, 0, 0}).x,
                         rect.TransformPoint(engine::Vec3{right, 0, 0}).x};
    };
    // Brings the layout up to date with the texts just changed, before anything is measured.
    engine::Canvas::UpdateAll();
    const auto coins = span("BettingPanel/PlayerCoinsText", true);
    const auto coinsPlace = span("BettingPanel/PlayerCoinsText", false);
    const auto total = span("BettingPanel/TotalBetTextBox", false);
    const auto totalText = span("BettingPanel/TotalBetText", true);
    EXPECT_LE(coins.second, coinsPlace.second);
    EXPECT_LT(coins.second, total.first);
    EXPECT_LE(totalText.second, total.second);
}

struct StakeCase {
    const char* what;
    int coins;
    int otherRow;      // typed into the other row first
    int lowerTo;       // the balance then drops to this (-1: it stays)
    bool quickBet;     // else the text is typed
    const char* text;  // typed, or in the input when the quick bet is clicked
    int stake;
    const char* feedback;
};

// A row may take the balance less the other row's stake, and never below 0: 1000 - 700 leaves 300
// of the 500 typed. A quick bet adds 500 to the number in the input, so 200 becomes 700, and text
// that is no number counts as 0. The message appears only when coins were the limit, not for a
// negative amount, a typed zero or the per-stake maximum.
const StakeCase kStakeCases[] = {
    {"balance 0, a stake typed", 0, 0, -1, false, "100", 0, "No coins to bet."},
    {"balance 0, zero typed", 0, 0, -1, false, "0", 0, ""},
    {"the other row at 700", 1000, 700, -1, false, "500", 300, "Not enough coins."},
    {"the other row at 1,200", 2000, 1200, 1000, false, "500", 0, "Not enough coins."},
    {"quick bet on 200", 1000, 0, -1, true, "200", 700, ""},
    {"quick bet on text", 1000, 0, -1, true, "lots", 500, ""},
    {"a negative stake", 1000, 0, -1, false, "-50", 0, ""},
    {"above the per-stake maximum", 5000, 0, -1, false, "3000", 1000, ""},
};

TEST_F(BettingScreenTest, StakesStayWithinTheCoinsLeftAndTheMaximum) {
    for (const StakeCase& c : kStakeCases) {
        SCOPED_TRACE(c.what);
        OpenBetting({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}}, c.coins);
        if (c.otherRow) Stake("Bob", c.otherRow);
        // Lowered only after the other row has its stake, so that stake already uses up the whole
        // balance and nothing remains for this row.
        if (c.lowerTo >= 0) player().SetCoins(c.lowerTo);
        if (c.quickBet) {
            // Sets the text without ending the typing, so the quick bet click has to deal with it
            // as it stands, even when it is not a number.
            Find<engine::InputField>("BetItem_Ann/BetAmountInput").SetText(c.text);
            Click("BetItem_Ann/QuickBetButton");
        } else {
            Type("BetItem_Ann/BetAmountInput", c.text);
        }
        EXPECT_EQ(Row("Ann").GetIntendedBetAmount(), c.stake);
        // The input is rewritten with the accepted amount, so the player sees what will really be
        // staked.
        EXPECT_EQ(Input("Ann"), std::to_string(c.stake));
        EXPECT_EQ(Feedback("Ann"), c.feedback);
        // An empty message also means that the label is hidden.
        EXPECT_EQ(Shown("BetItem_Ann/FeedbackText"), *c.feedback != '\0');
        Click("BettingPanel/CloseButton");
        Seconds(0.5);
    }
}

TEST_F(BettingScreenTest, AStakeCutToTheCoinsLeftSaysWhyWhateverEndsTheTyping) {
    for (const bool byBetButton : {false, true}) {
        SCOPED_TRACE(byBetButton ? "ended by the BET press" : "ended by Enter");
        OpenBetting({{"Ann", SquareColorType::Red}});
        Click("BetItem_Ann/BetAmountInput");
        engine::Input::Push(engine::InputEvent::Typed("5000"));
        if (!byBetButton) engine::Input::Push(engine::InputEvent::Pressed(engine::Key::Enter));
        Step();
        // This click itself ends the typing: the 5000 is cut to 1000 and the message appears, and
        // the confirmation that follows must not clear it.
        if (byBetButton) Click("BetItem_Ann/BetButton");
        EXPECT_EQ(Row("Ann").GetIntendedBetAmount(), 1000);
        EXPECT_EQ(Input("Ann"), "1000");
        EXPECT_EQ(Feedback("Ann"), "Not enough coins.");
        EXPECT_TRUE(Shown("BetItem_Ann/FeedbackText"));
        Click("BettingPanel/CloseButton");
        Seconds(0.5);
    }
}

TEST_F(BettingScreenTest, ConfirmingRaisesTheChangeEachTimeAndFeedbackFadesAfterTwoSeconds) {
    OpenBetting({{"Ann", SquareColorType::Red}});
    int raised = 0;
    Row("Ann").OnIntendedBetAmountChanged.Connect([&](int) { ++raised; });
    Stake("Ann", 1000);
    EXPECT_EQ(raised, 1);
    Click("BetItem_Ann/BetButton");
    Click("BetItem_Ann/BetButton");
    // One change from typing and one from each of the two BET clicks, although the amount stayed
    // at 1000. The capped quick bet below changes nothing and raises nothing.
    EXPECT_EQ(raised, 3);
    Click("BetItem_Ann/QuickBetButton");  // asks for 1,500 of 1,000: capped, unchanged
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(Feedback("Ann"), "Not enough coins.");

    Seconds(1.5);
    Click("BetItem_Ann/QuickBetButton");  // a second message restarts the two seconds
    Seconds(1.5);
    // About 3 seconds after the first message but only 1.5 after the second, so a timer left
    // running from the first would already have cleared it. The next 0.6 seconds bring the second
    // past its two.
    EXPECT_EQ(Feedback("Ann"), "Not enough coins.");
    Seconds(0.6);
    EXPECT_EQ(Feedback("Ann"), "");
    EXPECT_FALSE(Shown("BetItem_Ann/FeedbackText"));
}

TEST_F(BettingScreenTest, ThePanelShowsTheBalanceNetOfPendingStakesAndTheirTotal) {
    OpenBetting({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
    Stake("Ann", 300);
    Stake("Bob", 200);
    EXPECT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "500");
    EXPECT_EQ(TextOf("BettingPanel/TotalBetText"), "500");
    EXPECT_EQ(book().GetTotalBetAmount(), 0);  // nothing is staked before Start Race
    // The coin display outside the panel keeps showing the real balance, 1,000 in short form,
    // because pending stakes are not yet paid.
    EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), "1k");
}

TEST_F(BettingScreenTest, StartRacePlacesTheAcceptedStakesAnimatesTheRefusedAndStarts) {
    OpenBetting({{"Ann", SquareColorType::Red},
                 {"Bob", SquareColorType::Blue},
                 {"Cid", SquareColorType::Green}});
    Stake("Ann", 300);
    Stake("Bob", 5);  // below the book's minimum
    // Drops the sounds made by opening and typing, so the list below holds only those of Start
    // Race.
    sounds().Clear();
    // A copy of the position, since the animation is about to move the transform.
    const Vec2 bobAtRest = Find("BetItem_Bob/MainContent").transform().localPosition().xy();

    Click("BettingPanel/StartRaceButton");
    EXPECT_EQ(book().GetBetAmount(SquareColorType::Red), 300);
    EXPECT_EQ(book().GetBetAmount(SquareColorType::Blue), 0);
    EXPECT_EQ(player().CurrentCoins(), 700);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"coin", "tick"}));
    // The placed 300 must not be subtracted a second time as a pending stake, which would show
    // 400. The total likewise counts only what the book accepted, without the refused 5.
    EXPECT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "700");
    EXPECT_EQ(TextOf("BettingPanel/TotalBetText"), "300");
    EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), "700");
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);

    // Lets the animations get under way; directly after the click the row could still be at its
    // rest position.
    Step(2);
    EXPECT_NE(Find("BetItem_Bob/MainContent").transform().localPosition().xy(), bobAtRest);
    const auto& bobFlash = Find<engine::Image>("BetItem_Bob/Highlight").color;
    const auto& annFlash = Find<engine::Image>("BetItem_Ann/Highlight").color;
    EXPECT_GT(bobFlash.a, 0);
    EXPECT_GT(annFlash.a, 0);
    EXPECT_LT(bobFlash.g, annFlash.g);  // red against the gold of success
    EXPECT_GT(Find("BetItem_Ann/MainContent").transform().localScale().x, 1);
    // A row without a stake was neither accepted nor refused, so it must not flash.
    EXPECT_EQ(Find<engine::Image>("BetItem_Cid/Highlight").color.a, 0);

    Seconds(0.3);
    EXPECT_FALSE(Shown("BettingPanel"));
}

TEST_F(BettingScreenTest, ASecondStartRaceClickInTheSameFrameIsNotCounted) {
    OpenBetting({{"Ann", SquareColorType::Red}});
    Stake("Ann", 300);
    const Vec2 at = CentreOf(Find("BettingPanel/StartRaceButton"));
    // Both clicks are queued before a single step, so they are handled in one frame, before the
    // panel has begun to fade. A second placing would leave 400 coins and a bet of 600.
    for (int i = 0; i < 2; ++i) {
        Push(engine::InputEvent::Type::PointerDown, at);
        Push(engine::InputEvent::Type::PointerUp, at);
    }
    Step();
    EXPECT_EQ(book().GetBetAmount(SquareColorType::Red), 300);
    EXPECT_EQ(player().CurrentCoins(), 700);
    // The button is still on screen during the fade, but a click on it must not add to the bet.
    Click("BettingPanel/StartRaceButton");  // while it fades out
    EXPECT_EQ(book().GetTotalBetAmount(), 300);
}

TEST_F(BettingScreenTest, SkipAndCloseDropThePendingStakesAndOnlySkipStartsTheRace) {
    const struct {
        const char* button;
        GameState after;
    } cases[] = {{"SkipBettingButton", GameState::Racing},
                 {"CloseButton", GameState::WaitingToStart}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        OpenBetting({{"Ann", SquareColorType::Red}});
        Stake("Ann", 300);
        Click(std::string("BettingPanel/") + c.button);
        // Read before the panel has faded, while the old row still exists: the stake must be
        // dropped by the click and not merely vanish with the row.
        EXPECT_EQ(Row("Ann").GetIntendedBetAmount(), 0);
        EXPECT_EQ(Input("Ann"), "0");
        EXPECT_EQ(book().GetTotalBetAmount(), 0);
        // The full balance shows again as soon as no pending stake is subtracted from it.
        EXPECT_EQ(TextOf("BettingPanel/PlayerCoinsText"), "1,000");
        EXPECT_EQ(race().CurrentGameState(), c.after);
        Seconds(0.3);
        EXPECT_FALSE(Shown("BettingPanel"));
    }
    // Opened again, the rows are new and at 0.
    race().ResetGameStateForNewRace();
    Click("OpenBettingButton");
    // Exactly one row for the one square, so opening again must replace the earlier rows and not
    // add to them.
    EXPECT_EQ(panel().ActiveBetItems().size(), 1u);
    EXPECT_EQ(Input("Ann"), "0");
    EXPECT_EQ(TextOf("BettingPanel/TotalBetText"), "0");
}

}  // namespace
}  // namespace screen_test
