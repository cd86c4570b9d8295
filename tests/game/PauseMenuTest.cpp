// The pause menu by both routes, clicked as a player would: the in-race screen's menu kept in the
// scene, and the stand-alone button that places a fresh menu. Its animations run in real time
// while the race is frozen at time scale 0.
#include "engine/prefs/Prefs.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/race/UserMapLoader.h"
#include "game/screens/PauseButton.h"
#include "tests/game/MenuFixture.h"

namespace menu_test {
namespace {

using engine::LogType;
using engine::Time;

// Fixture for a race scene with two squares. The tests wait with Seconds because the menu has to
// animate while the time scale is 0.
class PauseMenuTest : public MenuFixture {
protected:
    // Leaves the race in Racing, the state in which a pause is accepted. Audio is created only if
    // no manager exists yet. The ASSERT ends this helper alone, so after a failure here the
    // calling test still runs on.
    void LoadRacing() {
        if (!AudioManager::Instance()) MakeAudio();
        LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
        race().StartRaceButtonPressed();
        ASSERT_EQ(race().CurrentGameState(), GameState::Racing);
    }
    // Looks the panel up anew at every call and takes the first one found, so at least one must
    // exist. A reference kept across a scene load would point at the old scene's panel.
    PausePanel& menu() { return *engine::FindObjectsOfType<PausePanel>(true)[0]; }
    // Reads x alone, which is enough as long as the pop-in scales evenly.
    static float ScaleOf(const std::string& path) {
        return Find(path).transform().localScale().x;
    }
    engine::Vec2 WindowPlace() {
        return static_cast<engine::RectTransform&>(Find("PauseMenuPanel/Window").transform())
            .anchoredPosition();
    }
};

// Follows one whole cycle of show, resume and second show on the menu that stays in the scene.
TEST_F(PauseMenuTest, TheSceneMenuShowsInRealTimeAndResumesAfterItsHideWithoutBlockingLater) {
    LoadRacing();
    Click("PauseButton");
    EXPECT_EQ(race().CurrentGameState(), GameState::Paused);
    EXPECT_EQ(Time::timeScale(), 0);

    // The card settles in 0.3 s; then the title and the four buttons pop in 0.1 s apart, 0.4 s
    // each.
    Seconds(0.3);
    EXPECT_NEAR(ScaleOf("PauseMenuPanel/Window"), 1, 1e-3);
    EXPECT_NEAR(menu().canvasGroup->alpha, 1, 1e-3);
    // Taken once the card has settled, to compare with the second show: a hide that left the
    // window displaced would make the two differ.
    const engine::Vec2 restingPlace = WindowPlace();
    // At 0.36 s the first element has been growing for 0.06 s, while the later ones still have
    // scale 0. The fifth starts at 0.3 + 4 x 0.1 = 0.7 s and is done at 1.1 s, so the check at
    // 1.16 s finds them at full size. The other tests wait 1.2 s for the same reason.
    Seconds(0.06);
    EXPECT_GT(ScaleOf("PauseMenuPanel/TitleText"), 0);
    EXPECT_EQ(ScaleOf("SettingsButton"), 0);
    Seconds(0.8);
    for (const char* element : {"TitleText", "ResumeButton", "RestartButton", "MainMenuButton",
                                "SettingsButton"})
        EXPECT_NEAR(ScaleOf(std::string("PauseMenuPanel/") + element), 1, 1e-3) << element;

    // Shrinking (0.4 s) then fading (0.21 s) come before the race resumes.
    Click("ResumeButton");
    // The hide takes 0.4 + 0.21 = 0.61 s. At 0.5 s it is still fading and the race must stay
    // frozen; at 0.7 s it is over and the race runs.
    Seconds(0.5);
    EXPECT_EQ(race().CurrentGameState(), GameState::Paused);
    Seconds(0.2);
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(menu().gameObject().activeSelf());  // invisible, kept for the next pause
    EXPECT_NEAR(menu().canvasGroup->alpha, 0, 1e-3);

    // Hidden over the whole screen, it lets the pause button be pressed again.
    Click("PauseButton");
    EXPECT_EQ(race().CurrentGameState(), GameState::Paused);
    Seconds(0.3);
    EXPECT_EQ(WindowPlace(), restingPlace);
}

// Clicks three choices before the first has finished its hide. Had Restart got through, the race
// would be in WaitingToStart; had Main Menu got through, another scene would be active.
TEST_F(PauseMenuTest, TheFirstChoiceLocksTheOthersUntilTheNextShow) {
    LoadRacing();
    Click("PauseButton");
    Seconds(1.2);
    Click("ResumeButton");
    Click("RestartButton");
    Click("MainMenuButton");
    Seconds(1);
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);
    EXPECT_EQ(rt.scenes().activeName(), kScene);

    // The lock has to end with the next show, or a menu that is kept in the scene could be used
    // only once.
    Click("PauseButton");
    Seconds(1.2);
    EXPECT_TRUE(ButtonAt("PauseMenuPanel/RestartButton").IsInteractable());
}

TEST_F(PauseMenuTest, RestartReloadsTheSceneKeepsTheReplayCopyAndRefundsNoAbandonedStake) {
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
    // The bet is placed before the race starts, which is why this test does not use LoadRacing.
    ASSERT_TRUE(book().PlaceBet(&Find<SquareController>("Ann"), 300));
    race().StartRaceButtonPressed();
    // A user map's copy: the reloaded scene builds the same map from it.
    engine::Prefs::SetString(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY, "{}");
    Click("PauseButton");
    Seconds(1.2);
    Click("RestartButton");
    Seconds(1);
    EXPECT_EQ(rt.scenes().activeName(), kScene);
    EXPECT_EQ(race().CurrentGameState(), GameState::WaitingToStart);
    // A time scale left at 0 by the pause would freeze the reloaded scene.
    EXPECT_EQ(Time::timeScale(), 1);
    // The 300 staked leaves the book without going back to the player: 1000 - 300 = 700 before the
    // restart, and still 700 after it.
    EXPECT_EQ(book().GetTotalBetAmount(), 0);
    EXPECT_EQ(player().CurrentCoins(), 700);
    EXPECT_EQ(engine::Prefs::GetString(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY), "{}");
}

TEST_F(PauseMenuTest, MainMenuDropsTheUserMapReplayCopyAndLoadsTheMenu) {
    LoadRacing();
    engine::Prefs::SetString(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY, "{}");
    Click("PauseButton");
    Seconds(1.2);
    Click("MainMenuButton");
    Seconds(1);
    EXPECT_EQ(rt.scenes().activeName(), PausePanel::MAIN_MENU_SCENE);
    // Unlike Restart, leaving for the menu ends the replay, so the copy must go.
    EXPECT_FALSE(engine::Prefs::HasKey(Tovrik::Core::UserMapLoader::PERSISTENT_USER_MAP_KEY));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(race().CurrentGameState(), GameState::WaitingToStart);
}

TEST_F(PauseMenuTest, EachSettingsPressPlacesAnotherPanelOnTopWhileTheMenuStaysUp) {
    LoadRacing();
    Click("PauseButton");
    Seconds(1.2);
    Click("PauseMenuPanel/SettingsButton");
    EXPECT_TRUE(Logged(LogType::Trace, "[PauseMenuPanel.OnSettingsClicked] Settings button clicked."));
    // Calls the handler directly, which shows that opening settings does not lock the menu as
    // Resume does.
    menu().OnSettingsClicked();  // the button itself is covered by the first panel now
    const auto panels = engine::FindObjectsOfType<SettingsPanelUI>();
    ASSERT_EQ(panels.size(), 2u);
    // The newest panel must be the last child of the menu's parent, since later siblings are drawn
    // over earlier ones.
    EXPECT_EQ(menu().transform().parent()->children().back(), &panels.back()->transform());
    EXPECT_TRUE(panels.back()->sfxToggle->isOn());
    // Both panels answer to the same path, so the same click is made twice and each one closes a
    // panel.
    Click("SettingsPanel/CloseButton");
    Click("SettingsPanel/CloseButton");
    EXPECT_TRUE(engine::FindObjectsOfType<SettingsPanelUI>().empty());
    Click("ResumeButton");
    Seconds(1);
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);
}

// Reuses the race set-up for a pause button that makes its own menu from a template instead of
// showing the scene's.
class PauseButtonTest : public PauseMenuTest {
protected:
    // Builds the button by hand in the middle of the race canvas. The template is assigned after
    // the component is added, so this must be finished before the first click.
    PauseButton& PlaceButton() {
        auto* face = engine::CreateImage("StandAlonePause", &Find("RaceCanvas").transform());
        face->rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        face->gameObject().AddComponent<engine::Button>();
        auto* button = face->gameObject().AddComponent<PauseButton>();
        button->pausePanelPrefab = &content::MenuTemplates::Get().pausePanel();
        return *button;
    }
    int LiveMenus() { return Live<PausePanel>(); }
};

TEST_F(PauseButtonTest, EachPausePlacesAFreshMenuThatResumeRemoves) {
    LoadRace({{"Ann", SquareColorType::Red}, {"Bob", SquareColorType::Blue}});
    PlaceButton();
    // The scene has a menu of its own, so the tests compare with this baseline rather than with 0.
    const int sceneMenus = LiveMenus();

    // Before the race: the menu shows although the race refuses to pause.
    Click("StandAlonePause");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[GameManager] Attempted to pause game while not in Racing state. Current "
                       "state: WaitingToStart"));
    EXPECT_EQ(LiveMenus(), sceneMenus + 1);
    Seconds(1.2);
    Click("ResumeButton");
    Seconds(1);
    // The placed menu is destroyed after its hide, whereas the scene's menu stays active at alpha
    // 0. The count returns to the baseline even though the race refused to resume.
    EXPECT_EQ(LiveMenus(), sceneMenus);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[GameManager] Attempted to resume game while not in Paused state. Current "
                       "state: WaitingToStart"));

    race().StartRaceButtonPressed();
    Click("StandAlonePause");
    EXPECT_EQ(race().CurrentGameState(), GameState::Paused);
    Seconds(1.2);
    Click("ResumeButton");
    Seconds(1);
    EXPECT_EQ(race().CurrentGameState(), GameState::Racing);
    EXPECT_EQ(LiveMenus(), sceneMenus);
}

TEST_F(PauseButtonTest, AFinishedRaceShowsNoMenu) {
    LoadRacing();
    PlaceButton();
    const int sceneMenus = LiveMenus();
    // One square at the goal is enough to finish the race here, and the button then refuses before
    // it places a menu.
    race().PlayerReachedGoal(race().ActiveSquares()[0].Get());
    Click("StandAlonePause");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[PauseButton] Cuộc đua đã kết thúc, không hiển thị menu tạm dừng."));
    EXPECT_EQ(LiveMenus(), sceneMenus);
    EXPECT_EQ(race().CurrentGameState(), GameState::Finished);
}

}  // namespace
}  // namespace menu_test
