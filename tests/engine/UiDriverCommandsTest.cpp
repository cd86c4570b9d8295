/*
 * Runs short driver scripts against real controls and checks what they do, how many commands fail
 * and what gets logged. Run feeds the script to a ScriptDriver and alternates its commands with
 * frames, so input sent by one command is handled before a later one looks at the result. Pointer
 * commands go through normal hit testing, which is why a covering image can take a click meant for
 * a control.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriverCommands.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class UiDriverCommandsTest : public test::UiTest {
protected:
    // The members, render among them, are built before this body runs, so the overlay can be added
    // here. It draws the canvases into the frame that a screenshot captures.
    UiDriverCommandsTest() {
        RegisterUiDriverCommands();
        render.AddOverlay(&DrawCanvases);
    }
    // This setting belongs to the log and not to the fixture, so it would otherwise last into the
    // tests that follow.
    ~UiDriverCommandsTest() override { Log::KeepHistory(false); }

    // Runs the script to its end; returns the number of failed commands.
    int Run(const std::string& script) {
        ScriptDriver driver(std::make_unique<std::istringstream>(script), "test");
        // Caps the run at 100 rounds, so a script that never finishes ends the loop instead of
        // hanging the test.
        for (int guard = 0; guard < 100; ++guard) {
            driver.BeforeFrame();
            if (driver.finished()) break;
            Frame();
        }
        return driver.failures();
    }
    // Has looks at one level at a time, so all four are tried and a test need not know how severe
    // a message is.
    bool Logged(const std::string& part) {
        for (LogType level : {LogType::Trace, LogType::Info, LogType::Warning, LogType::Error})
            if (log.Has(level, part)) return true;
        return false;
    }

    // Members are built in the order declared, so capturing begins before the render module and
    // the canvas exist.
    tests::LogCapture log;

    RenderSystem& render = rt.AddModule(std::make_unique<RenderSystem>());
    GameObject* canvas = CreateCanvas("Canvas");
};

TEST_F(UiDriverCommandsTest, ClickTypeAndExpectTextWorkTheControls) {
    Button* play = CreateButton("PlayButton", &canvas->transform(), "Play");
    Text* score = CreateText("ScoreLabel", &canvas->transform(), "0");
    score->rectTransform().SetAnchoredPosition({0, 400});
    play->onClick.AddListener([score] { score->text = "Chúc mừng!"; });
    InputField* bet = CreateInputField("BetAmountInput", &canvas->transform(), "Bet");
    bet->rectTransform().SetAnchoredPosition({0, -400});

    // Each expect-text reads what the commands before it caused. The quotes keep a text with a
    // space together as one argument, and the 5 px move stays short of a drag.
    EXPECT_EQ(Run("expect-text PlayButton Play\n"
                  "click PlayButton\n"
                  "expect-text ScoreLabel \"Chúc mừng!\"\n"
                  "type BetAmountInput 250\n"
                  "expect-text BetAmountInput 250\n"
                  "down 540 960\nmove 545 960\nup 545 960\n"),
              0);
    EXPECT_FALSE(Logged("receives the click"));
    // Both lines fail: the label now holds the congratulation, and the button does not exist. The
    // count of 2 also shows that a failed command does not stop the script.
    EXPECT_EQ(Run("expect-text ScoreLabel 1\nclick NoSuchButton\n"), 2);
}

TEST_F(UiDriverCommandsTest, ClickOnACoveredButtonGoesToWhatIsOnTopAndSaysSo) {
    Button* play = CreateButton("PlayButton", &canvas->transform(), "Play");
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    // Created after the button, so it is the later sibling and lies on top; at 1080 x 1920 it
    // covers the whole screen.
    Image* blocker = CreateImage("LoadingOverlay", &canvas->transform());
    blocker->rectTransform().SetSizeDelta({1080, 1920});
    // A click that lands on something else still counts as carried out: it is logged, not counted
    // as a failure.
    EXPECT_EQ(Run("click PlayButton\n"), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Logged("click PlayButton: 'Canvas/LoadingOverlay' is on top"));
}

TEST_F(UiDriverCommandsTest, PointerCommandsAimAtANamedObjectsCentre) {
    Button* play = CreateButton("PlayButton", &canvas->transform(), "Play");
    // Puts the button's centre at (240, 1460), so the later press at (540, 960) misses it and the
    // count stays at 1.
    play->rectTransform().SetAnchoredPosition({-300, 500});
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    // Pressed and released on its centre, away from the middle of the screen.
    EXPECT_EQ(Run("down PlayButton\nmove PlayButton\nup PlayButton\n"), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Run("down 540 960\nup 540 960\n"), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Run("down NoSuchButton\nmove\n"), 2);
    EXPECT_TRUE(Logged("no object 'NoSuchButton' (usage: down X Y|NAME)"));
}

TEST_F(UiDriverCommandsTest, TypeReachesAFieldOnlyThroughAClick) {
    InputField* bet = CreateInputField("BetAmountInput", &canvas->transform(), "Bet");
    Image* blocker = CreateImage("LoadingOverlay", &canvas->transform());
    blocker->rectTransform().SetSizeDelta({1080, 1920});
    // The command clicks the field first and types only if that gave it focus. Here the blocker
    // takes the click, so the text stays empty.
    EXPECT_EQ(Run("type BetAmountInput 250\n"), 1);
    EXPECT_TRUE(Logged("type BetAmountInput: the click did not focus the field"));
    EXPECT_EQ(bet->text(), "");
    blocker->gameObject().SetActive(false);
    EXPECT_EQ(Run("type BetAmountInput 250\n"), 0);
    EXPECT_EQ(bet->text(), "250");
}

TEST_F(UiDriverCommandsTest, ScreenshotWritesAPng) {
    CreateButton("PlayButton", &canvas->transform(), "Play");
    const TempFolder folder;
    const std::string path = folder / "shot.png";
    EXPECT_EQ(Run("screenshot " + path + "\n"), 0);
    // file_size throws if the file is missing, so this checks both that it exists and that it
    // holds more than a token amount of data. The pixels are not compared.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
