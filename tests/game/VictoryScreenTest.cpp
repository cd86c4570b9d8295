/*
 * Puts the victory panel over a loaded race scene and steps frames to check its texts, pictures,
 * celebration, coin flight and exits. Some tests create the panel themselves and hand it a chosen
 * bet result, which reaches outcomes without running a race; others place a bet, start the race
 * and report the goal, so that the race manager computes the result and shows the panel. The
 * scene's time scale is 0 while the panel is up, so its animations have to advance without scaled
 * time. Destroyed objects go with a later step, which is why loops over several cases destroy the
 * panel and then step before showing the next.
 */
#include "tests/game/ScreenFixture.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/screens/VictoryPanelUI.h"
#include "tests/game/CoinFlightTracks.h"
#include "tests/support/LogCapture.h"

namespace screen_test {
namespace {

using Tovrik::Core::BetOutcome;
using Tovrik::Core::BetResultData;

// ShowResult() needs a scene from LoadRace() first, because it looks up both a canvas and the
// winning square there.
class VictoryScreenTest : public ScreenFixture {
protected:
    // The panel as the race manager shows it: under the first canvas, the scene frozen behind.
    VictoryPanelUI& ShowResult(const char* winner, BetResultData result) {
        GameObject* go = engine::Instantiate(screens->victoryPanel(),
                                             &engine::Canvas::FirstInScene()->transform());
        auto* panel = go->GetComponent<VictoryPanelUI>();
        // Frozen before the panel is shown, so anything in its intro that relied on scaled time
        // would stand still and fail the timing checks.
        engine::Time::SetTimeScale(0);
        // A null winner stands for a race in which every square was wiped out. The reference
        // returned below lasts until the test destroys the panel.
        panel->ShowPanel(winner ? &Find<SquareController>(winner) : nullptr, result);
        return *panel;
    }
    // Counts by the start of the name and leaves out objects already marked for destruction, so
    // the number is right even in the frame in which they were destroyed.
    static int LiveNamed(const std::string& prefix) {
        int n = 0;
        rtForEach([&](GameObject& go) {
            if (go.name().rfind(prefix, 0) == 0 && !go.IsMarkedForDestroy()) ++n;
        });
        return n;
    }
    template <class F>
    static void rtForEach(F f) {
        // The visitor returns false for every object so that the walk carries on to the end; a
        // count would come out short if it stopped early.
        engine::Runtime::Current().ForEachObject(true, [&](GameObject& go) {
            f(go);
            return false;
        });
    }
    static engine::SpriteRef Sprite(const std::string& name) {
        return content::GameArt::Get().Sprite(name);
    }
};

TEST_F(VictoryScreenTest, TheHeadlineNamesTheWinnersColourAndShowsItsPictures) {
    LoadRace({{"Bob", SquareColorType::Pink}, {"Ann", SquareColorType::Purple}});
    // The two racers cover a template with a face and one without, and the last row has no winner
    // at all. The face object has to be switched off where there is none to show.
    const struct {
        const char* winner;
        const char* headline;
        const char* body;  // sprite
        bool face;
    } cases[] = {
        {"Bob", "PINK PLAYER WINS!", "Body/Pink", true},
        {"Ann", "PURPLE PLAYER WINS!", "Body/Purple", false},  // its template has no face
        {nullptr, "ALL SQUARES WIPED OUT!", "WipedOut", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headline);
        VictoryPanelUI& panel = ShowResult(c.winner, BetResultData::NoBet());
        EXPECT_EQ(panel.winnerNameText->text, c.headline);
        EXPECT_EQ(panel.winnerBodyImage->sprite, Sprite(c.body));
        // White leaves a sprite untinted: the colour has to come from the picture itself, not from
        // a tint laid over a neutral one.
        EXPECT_EQ(panel.winnerBodyImage->color, engine::Color::White());
        EXPECT_EQ(panel.winnerFaceImage->gameObject().activeSelf(), c.face);
        if (c.face) {
            EXPECT_EQ(panel.winnerFaceImage->sprite, Sprite("Face/Pink"));
        }
        engine::Destroy(&panel.gameObject());
        Step();
    }
}

TEST_F(VictoryScreenTest, TheBetResultLineSaysHowTheStakesWent) {
    LoadRace({{"Bob", SquareColorType::Pink}});
    const engine::Color yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    // The amount carries its own sign, so a lost 1,500 arrives as -1500. NoBet with an amount is
    // the refund after a race nobody won, shown in yellow, whereas NoBet with 0 prints a white
    // "+0". Stakes on another square blank the amount and hide the icon.
    const struct {
        BetResultData result;
        bool winner;
        const char* amount;
        engine::Color colour;
        const char* description;
        bool icon;
    } cases[] = {
        {{BetOutcome::NoBet, 0, ""},
         true,
         "+0",
         engine::Color::White(),
         "No bets were placed.",
         true},
        {{BetOutcome::NoBet, 1500, ""}, false, "+1,500", yellow, "No bets were placed.", true},
        {{BetOutcome::BetLost, -1500, ""},
         true,
         "-1,500",
         engine::Color::Red(),
         "Better luck next time!",
         true},
        {{BetOutcome::BetWon, 2500, ""},
         true,
         "+2,500",
         engine::Color::Green(),
         "Congratulations! You won the bet!",
         true},
        {{BetOutcome::BetOnNonWinner, 0, ""},
         true,
         "",
         engine::Color::White(),
         "Race finished.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Set again for each case so that the label starts from the same balance, 12,500, which
        // has a distinct short form, "12.5k".
        player().SetCoins(12500);
        VictoryPanelUI& panel = ShowResult(c.winner ? "Bob" : nullptr, c.result);
        EXPECT_TRUE(panel.betResultGroup->activeSelf());
        EXPECT_EQ(panel.betResultAmountText->text, c.amount);
        // With no text there is no colour to see, so the value is left open for that row.
        if (*c.amount) {
            EXPECT_EQ(panel.betResultAmountText->color, c.colour);
        }
        EXPECT_EQ(panel.betResultDescriptionText->text, c.description);
        EXPECT_EQ(panel.betResultIconImage->gameObject().activeSelf(), c.icon);
        // A won stake leaves the in-race label to the coins' count-up; the others write the
        // settled balance in full.
        const bool won = c.result.Outcome == BetOutcome::BetWon;
        EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), won ? "12.5k" : "12,500");
        // No frame has been stepped yet, so for a won bet the coins must be listed as soon as
        // ShowPanel() returns.
        EXPECT_EQ(panel.ActiveAnimatedCoins().empty(), !won);
        // The won case still has coins in the air. They are cleared while the panel exists, so
        // that none runs on into the next case.
        panel.CleanupEffects();
        engine::Destroy(&panel.gameObject());
        Step();
    }
}

TEST_F(VictoryScreenTest, TheCelebrationFollowsTheOutcomeAndCleansItselfUp) {
    LoadRace({{"Bob", SquareColorType::Pink}});
    // The sound and the confetti go together: "win" comes with 83 effects, "lose" with none.
    // Having no stakes, or stakes on another square, still celebrates the winner; a lost stake
    // does not, although a square did win.
    const struct {
        const char* what;
        bool winner;
        BetOutcome outcome;
        int effects;  // confetti pieces and texts
        const char* sound;
    } cases[] = {
        {"no stakes", true, BetOutcome::NoBet, 83, "win"},
        {"a lost stake", true, BetOutcome::BetLost, 0, "lose"},
        {"a won stake", true, BetOutcome::BetWon, 83, "win"},
        {"stakes on another square", true, BetOutcome::BetOnNonWinner, 83, "win"},
        {"nobody won, stakes refunded", false, BetOutcome::NoBet, 0, "lose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, or the clip found below might be one played by the case before.
        sounds().Clear();
        // The amount is 300 in every row, so differences can come only from the outcome and from
        // whether anyone won.
        VictoryPanelUI& panel = ShowResult(c.winner ? "Bob" : nullptr, {c.outcome, 300, ""});
        // The two waits bracket the end of the intro: nothing may have appeared at 0.78 s, and
        // everything has to be there at 0.82 s.
        Seconds(0.78);
        EXPECT_TRUE(panel.ConfettiObjects().empty());
        Seconds(0.04);  // the intro has ended
        EXPECT_EQ(static_cast<int>(panel.ConfettiObjects().size()), c.effects);
        // Of the 83 effects 80 are confetti pieces; the other three are what the list holds
        // besides them.
        EXPECT_EQ(LiveNamed("Confetti_"), c.effects ? 80 : 0);
        for (const engine::Ref<GameObject>& effect : panel.ConfettiObjects())
            if (auto* text = effect->GetComponent<engine::Text>()) {
                EXPECT_GT(text->outlineWidth, 0);  // readable over a winner of its colour
                // The channels of black add up to 0 and those of white to 3, so a sum below 1
                // demands a dark outline.
                EXPECT_LT(text->outlineColor.r + text->outlineColor.g + text->outlineColor.b, 1);
            }
        EXPECT_GE(panel.EffectSequenceCount(), 1u);  // the winner's picture wobbles
        const auto played = PlayedClips();
        EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());

        // CleanupEffects() is deliberately not called: by about 5.8 s after the panel appeared the
        // effects must have ended and removed themselves.
        Seconds(5);
        EXPECT_TRUE(panel.ConfettiObjects().empty());
        EXPECT_EQ(panel.EffectSequenceCount(), 0u);
        EXPECT_TRUE(panel.ActiveAnimatedCoins().empty());
        EXPECT_EQ(LiveNamed("Confetti_") + LiveNamed("CongratText_"), 0);
        engine::Destroy(&panel.gameObject());
        Step();
    }
}

TEST_F(VictoryScreenTest, WonCoinsFlyToTheCoinDisplayAndTheLabelCountsUp) {
    LoadRace({{"Bob", SquareColorType::Pink}}, 1500);  // already credited with the 500 won
    sounds().Clear();
    VictoryPanelUI& panel = ShowResult("Bob", BetResultData::BetWon(500));
    // Centres on the screen: from the result icon to the coin display's icon.
    const Vec2 takeOff = CentreOf(Find("BetResultIconImage"));
    const Vec2 target = CentreOf(Find("CoinDisplay/CoinIcon"));
    // A slot's index can be used again by a later object, and the generation tells the two apart.
    // Both are needed to count distinct coins.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Vec2> firstSeen, lastSeen;  // by object id
    std::vector<std::string> labels;
    std::size_t most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Positions are read before the step, so the first round sees coins before they have
        // moved. An entry can be empty once its coin is gone, hence the check.
        for (const auto& coin : panel.ActiveAnimatedCoins())
            if (coin) {
                const std::pair id{coin->Id().index, coin->Id().generation};
                lastSeen[id] = CentreOf(*coin);
                // try_emplace() does nothing for a known coin, so this map keeps the first
                // position while the other is overwritten until the coin disappears.
                firstSeen.try_emplace(id, lastSeen[id]);
            }
        most = std::max(most, panel.ActiveAnimatedCoins().size());
        const std::string label = TextOf("CoinDisplay/PlayerCoinsText");
        // Only changes are recorded, which makes the list the sequence of distinct texts, however
        // many frames each one lasted.
        if (labels.empty() || labels.back() != label) labels.push_back(label);
        Step();
    }
    EXPECT_EQ(lastSeen.size(), 10u);
    EXPECT_GE(most, 9u);  // they overlap in flight
    // The bound is 42.6, just over the diagonal of a 30 by 30 square (about 42.4), so a coin may
    // be up to 30 off on both axes at once.
    for (const auto& [id, at] : lastSeen) EXPECT_LE(Vec2::Distance(at, target), 30 * 1.42f);
    // Turns canvas units into screen units. On a screen 960 high the scale would be 0.5, so 20
    // units of scatter come to 10, plus 1 of slack.
    const float canvasScale = engine::Screen::height() / 1920.0f;
    for (const auto& [id, at] : firstSeen)
        EXPECT_LE(Vec2::Distance(at, takeOff), 20 * canvasScale + 1);
    int landings = 0;
    // A comparison counts as 1 when it holds, so this adds up the "coin" clips: one for every coin
    // that landed.
    for (const auto& clip : PlayedClips()) landings += clip == "coin";
    EXPECT_EQ(landings, 10);

    // The short form until the last coin lands, then from the old balance up to the new one.
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels.front(), "1.5k");
    // 1,500 less the 500 won gives the 1,000 the count-up starts from, since the balance was
    // credited before the panel appeared.
    EXPECT_EQ(labels[1], "1,000");
    EXPECT_EQ(labels.back(), "1,500");
}

TEST_F(VictoryScreenTest, AtTheBalanceCapTheLineAndTheCountUpShowOnlyTheCoinsCredited) {
    constexpr int kFull = std::numeric_limits<int>::max();
    // The race starts at 2,147,483,500. The 500 staked leave 2,147,483,000, and the payout of
    // 1,000 would go 353 past the largest int. The balance stops at the cap, so 647 are credited,
    // and that is the figure the panel has to show.
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Pink}}, kFull - 147);
    ASSERT_TRUE(book().PlaceBet(&Find<SquareController>("Bob"), 500));  // pays 1,000
    race().StartRaceButtonPressed();
    race().PlayerReachedGoal(&Find<SquareController>("Bob"));
    // Long enough for the race manager to bring up the panel by itself after the goal.
    Seconds(1.6);
    ASSERT_TRUE(Shown("VictoryPanel"));
    EXPECT_EQ(TextOf("BetResultAmountText"), "+647");
    std::vector<std::string> labels;
    for (int frame = 0; frame < 150; ++frame) {
        const std::string label = TextOf("CoinDisplay/PlayerCoinsText");
        if (labels.empty() || labels.back() != label) labels.push_back(label);
        Step();
    }
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[1], "2,147,483,000");  // the count-up starts from the balance before
    // Counting up by the full 1,000 would have to end beyond what an int can hold. It has to stop
    // at the balance actually reached.
    EXPECT_EQ(labels.back(), "2,147,483,647");
    EXPECT_EQ(player().CurrentCoins(), kFull);
}

// A coin of the win flies 0.6 s, turns and shrinks after a fifth of that, and fades over the
// 0.18 s before it lands, 0.12 s after it arrived.
TEST_F(VictoryScreenTest, AWonCoinTurnsShrinksAndFadesOnTheVictoryTimings) {
    LoadRace({{"Bob", SquareColorType::Pink}}, 1500);
    VictoryPanelUI& panel = ShowResult("Bob", BetResultData::BetWon(500));
    // Turning and shrinking start at 0.6 / 5 = 0.12 s, landing comes at 0.6 + 0.12 = 0.72 s, and
    // fading begins at 0.72 - 0.18 = 0.54 s. The list is fetched anew on each call because coins
    // leave it as they land.
    tests::ExpectCoinTracksAt({.turn = 0.12, .shrink = 0.12, .fade = 0.54, .landing = 0.72},
                              [&panel] { return panel.ActiveAnimatedCoins(); },
                              [this] { Step(); });
}

TEST_F(VictoryScreenTest, TheCoinPillGrowsWithACountedUpBalanceInFull) {
    // A seven-digit balance, so the full text is far wider than the short form the label shows
    // before the count-up.
    LoadRace({{"Bob", SquareColorType::Pink}}, 1234567);
    VictoryPanelUI& panel = ShowResult("Bob", BetResultData::BetWon(500));
    Seconds(2);  // the coins have landed and the count-up has ended
    auto& label = Find<engine::Text>("CoinDisplay/PlayerCoinsText");
    ASSERT_EQ(label.text, "1,234,567");
    Step();  // laid out again before the frame is drawn
    // The label's text as measured, from where it starts, against the pill on the screen.
    const auto& l = static_cast<const engine::RectTransform&>(label.transform());
    const auto& pill = static_cast<const engine::RectTransform&>(Find("CoinDisplay").transform());
    // Edges are taken through each object's own transform into one common space, since the label
    // and the pill have different local origins.
    const float textLeft = l.TransformPoint(engine::Vec3{l.rect().xMin(), 0, 0}).x;
    // Uses the measured width of the text and not the width of its rectangle, because text can run
    // past a rectangle that is too narrow.
    const float textRight =
        l.TransformPoint(engine::Vec3{l.rect().xMin() + label.preferredSize().x, 0, 0}).x;
    const float pillLeft = pill.TransformPoint(engine::Vec3{pill.rect().xMin(), 0, 0}).x;
    const float pillRight = pill.TransformPoint(engine::Vec3{pill.rect().xMax(), 0, 0}).x;
    EXPECT_GT(textLeft, CentreOf(Find("CoinDisplay/CoinIcon")).x);
    EXPECT_LT(textRight, pillRight) << "pill " << pillLeft << " to " << pillRight;
    EXPECT_GE(textLeft, pillLeft);
    panel.CleanupEffects();
}

TEST_F(VictoryScreenTest, LeavingForTheMenuRemovesEveryEffectThroughTheFallingConfetti) {
    // In place before the scene loads, so that the check at the end covers errors from the whole
    // test.
    tests::LogCapture capture;
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Pink}});
    ASSERT_TRUE(book().PlaceBet(&Find<SquareController>("Bob"), 500));
    race().StartRaceButtonPressed();
    race().PlayerReachedGoal(&Find<SquareController>("Bob"));
    // At this moment confetti is falling and coins are still listed, which the two assertions
    // confirm. Later on, leaving would have nothing to clean up and the test would prove little.
    Seconds(1.5 + 0.9);  // the result, then past its intro
    auto& panel = Find<VictoryPanelUI>("VictoryPanel");
    ASSERT_FALSE(panel.ConfettiObjects().empty());
    ASSERT_FALSE(panel.ActiveAnimatedCoins().empty());
    // A piece of confetti over the exit does not take the click.
    GameObject& piece = *panel.ConfettiObjects().front();
    // Laid right over the button's centre, where the click lands.
    piece.transform().SetPosition({CentreOf(Find("MainMenuButton")), 0});

    Click("MainMenuButton");
    // Clips up to and including the click are dropped, so whatever is found a second later was
    // played after leaving.
    sounds().Clear();
    // The result screen had stopped time, and without this reset the next race would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(race().CurrentGameState(), GameState::WaitingToStart);
    EXPECT_EQ(LiveNamed("VictoryPanel"), 0);
    EXPECT_EQ(LiveNamed("Confetti_") + LiveNamed("CongratText_") + LiveNamed("AnimatedCoin"), 0);
    // The menus are not built yet: the load only logs its error.
    EXPECT_TRUE(Logged(LogType::Error,
                       "Scene 'MainMenu' couldn't be loaded because it has not been added to the "
                       "build."));
    // Time enough for the coins to have landed, had their animations outlived the panel.
    Seconds(1);
    EXPECT_TRUE(PlayedClips().empty());                        // no coin lands
    EXPECT_EQ(TextOf("CoinDisplay/PlayerCoinsText"), "1.5k");  // never counted up
    EXPECT_EQ(
        capture.Of(engine::LogType::Error),
        (std::vector<std::string>{
            "Scene 'MainMenu' couldn't be loaded because it has not been added to the build."}));
}

TEST_F(VictoryScreenTest, ReplayReloadsTheRaceSceneAfterTheRealResult) {
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Pink}});
    // A Ref tests false once its object is destroyed, so it can safely be checked after the
    // reload, where a plain pointer would dangle.
    engine::Ref<MapUIController> before(&screen());
    race().StartRaceButtonPressed();
    race().PlayerReachedGoal(&Find<SquareController>("Bob"));
    Seconds(1.6);
    ASSERT_TRUE(Shown("VictoryPanel"));
    EXPECT_EQ(TextOf("WinnerNameText"), "PINK PLAYER WINS!");
    // Here the race manager froze the scene; ShowResult() is not involved.
    EXPECT_EQ(engine::Time::timeScale(), 0);

    Click("ReplayButton");
    EXPECT_EQ(rt.scenes().activeName(), kScene);
    EXPECT_FALSE(before);  // the old screen went with its scene; a new one serves
    EXPECT_NE(MapUIController::Instance(), nullptr);
    EXPECT_TRUE(Shown("StartPanel"));
    EXPECT_EQ(race().CurrentGameState(), GameState::WaitingToStart);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(LiveNamed("VictoryPanel"), 0);
}

}  // namespace
}  // namespace screen_test
