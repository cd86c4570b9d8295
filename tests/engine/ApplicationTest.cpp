/*
 * Runs whole headless programs inside the test process and judges them by exit code, log lines,
 * printed text and the files they leave. Each test has its own data folder, and the fixture's Run
 * adds the common options and a small game with four scenes. Scripts are written to a file in that
 * folder and passed by path. The tests expect 0 for a good run, 1 for a script that failed, and 2
 * for bad options or a failure that escaped the game. Several tests run more than once, so they
 * also show that one run leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Publishes one action that logs, so scripts can reach it with invoke.
class Greeter : public Component {
    ENGINE_COMPONENT(Greeter)
public:
    void Awake() override {
        PublishAction("Greet", [] { Log::Info("[Greeter] Xin chào"); });
    }
};

// Asks for the end of the program in its third fixed step, and counts what runs after it.
class QuitsInThirdStep : public Component {
    ENGINE_COMPONENT(QuitsInThirdStep)
public:
    // These members are static because the scene creates the component inside the run, where the
    // test holds no pointer to it. They outlive a run, so they must be set again before each one.
    inline static std::function<void()> askToQuit;
    inline static int steps = 0;
    inline static int updatesAfterAsking = 0;
    inline static bool toldOfQuit = false;

    void FixedUpdate() override {
        // Equality makes the request happen once. If the loop wrongly ran a fourth step, it would
        // not ask again, but the step count would give it away.
        if (++steps == 3) askToQuit();
    }
    void Update() override {
        // Also counts the update of the very frame in which the request was made, so a count of
        // zero means that the rest of that frame was skipped.
        if (steps >= 3) ++updatesAfterAsking;
    }
    void OnApplicationQuit() override { toldOfQuit = true; }
};

class ApplicationTest : public ::testing::Test {
protected:
    // The test's name keeps the folders of different tests apart. Reading it in a member
    // initialiser works because gtest builds the fixture while its test is already the current
    // one.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tovrik-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Returns the exit code. The argument array only points into args and dir, so both must stay
    // alive and unchanged until the run is over, which taking args by value ensures.
    int Run(std::vector<std::string> args) {
        std::vector<const char*> argv{"tovrik", "--headless", "--data-dir", dir.c_str()};
        for (auto& a : args) argv.push_back(a.c_str());
        // The first scene is used when a test gives no --scene. The help test also looks for these
        // values in the printed defaults, so changing them here changes what it must expect.
        GameDefinition game{
            .name = "greeter",
            .title = "Greeter",
            .dataFolder = "greeter",
            .version = "1.2.3",
            .firstScene = "Home",
            .registerContent =
                [](Runtime& rt) {
                    rt.scenes().Register(
                        "Home", [] { GameObject::Create("Greeter")->AddComponent<Greeter>(); });
                    rt.scenes().Register("Away", [] {});
                    rt.scenes().Register("Quitting", [] {
                        GameObject::Create("Quitter")->AddComponent<QuitsInThirdStep>();
                    });
                    // Throws while the scene is being built, which lets a test see what the run
                    // does with an exception the game does not catch.
                    rt.scenes().Register("Broken",
                                         [] { throw std::runtime_error("the art is missing"); });
                },
            .prepare = {}};
        return Application::Run(static_cast<int>(argv.size()), argv.data(), game);
    }

    // Every call overwrites the same file, so a script must have been run before the next one is
    // written. The stream closes at the end of its statement, so the text is complete when the
    // path is returned.
    std::string Script(const std::string& text) {
        auto path = dir / "script.drv";
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(ApplicationTest, HeadlessRunOfSomeFramesExitsCleanly) {
    EXPECT_EQ(Run({"--frames", "5"}), 0);
}

TEST_F(ApplicationTest, WhatARunSetsEndsWithTheRun) {
    const std::string logFile = (dir / "run.log").string();
    EXPECT_EQ(
        Run({"--frames", "1", "--now", "2001-02-03T04:05:06Z", "--seed", "77", "--log", logFile}),
        0);
    EXPECT_EQ(Application::version(), "");
    // The fixed date given by --now must not outlast the run, or later tests in this process would
    // live in 2001. The same goes for the seed, which reads 0 outside a run.
    EXPECT_NE(DateTime::UtcToday().year, 2001);
    EXPECT_EQ(Random::RunSeed(), 0u);
    {
        tests::LogCapture quiet;
        Log::Info("Said after the run");
    }
    std::stringstream written;
    written << std::ifstream(logFile).rdbuf();
    // Shows that the log file was really written. Without it, the next check would also pass on an
    // empty or absent file.
    EXPECT_NE(written.str().find("I Start-up:"), std::string::npos) << written.str();
    EXPECT_EQ(written.str().find("Said after the run"), std::string::npos) << written.str();
}

TEST_F(ApplicationTest, AScriptLooksOnlyAtTheLinesOfItsOwnRun) {
    tests::LogCapture log;
    EXPECT_EQ(Run({"--script", Script("invoke Greeter Greet\nexpect-log Xin chào\n")}), 0);
    // The greeting was logged by the run before, in the same process, so finding it here would
    // mean that lines leak from one run into the next.
    EXPECT_EQ(Run({"--script", Script("expect-log Xin chào\n")}), 1);
    EXPECT_TRUE(log.Has(LogType::Error, "looked for a line containing \"Xin chào\""));
}

TEST_F(ApplicationTest, ScriptDrivesScenesActionsAndPreferences) {
    // The quotes around the name are not part of the stored value: the expectation after it gives
    // the name without them and must still match. The dump comes last, so it describes the scene
    // loaded by then.
    std::string script = Script(R"(# a comment
expect-scene Home
invoke Greeter Greet
expect-log Xin chào
invoke Greeter Greet
set-pref PlayerCoins 250
expect-pref PlayerCoins 250
set-pref Name "Bảo"
expect-pref Name Bảo
load-scene Away
expect-scene Away
wait 0.5
dump )" + (dir / "dump.json").string() +
                                "\n");
    EXPECT_EQ(Run({"--script", script}), 0);
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir / "dump.json"));
    EXPECT_EQ(dump["scene"], "Away");
    // Preferences reach the file in the data folder.
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(dir / "prefs.json"));
    // Looks for the key anywhere in the text, so the test does not depend on how the preferences
    // are laid out in the file.
    EXPECT_NE(prefs.dump().find("PlayerCoins"), std::string::npos);
}

TEST_F(ApplicationTest, FailedExpectationExitsOneAndSaysWhatItSaw) {
    tests::LogCapture log;
    std::string script = Script("expect-log Never said\nexpect-scene Elsewhere\necho done\n");
    // Both errors below come from this single run, so a failed expectation does not stop the
    // script. It goes on with the next line and the failure shows in the exit code at the end.
    EXPECT_EQ(Run({"--script", script}), 1);
    EXPECT_TRUE(log.Has(LogType::Error, "looked for a line containing \"Never said\""));
    EXPECT_TRUE(log.Has(LogType::Error, "looked for \"Elsewhere\"; saw \"Home\""));
}

TEST_F(ApplicationTest, LogExpectationsAfterAMarkLookOnlyAtLaterLines) {
    tests::LogCapture log;
    std::string script = Script(
        "invoke Greeter Greet\n"
        "expect-log Xin chào\n"
        "mark\n"
        "expect-no-log Xin chào\n"
        "expect-log Xin chào\n"
        "invoke Greeter Greet\n"
        "expect-log Xin chào\n");
    EXPECT_EQ(Run({"--script", script}), 1);
    std::vector<std::string> errors = log.Of(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(":5: expect-log: looked for a line containing \"Xin chào\""),
              std::string::npos)
        << errors[0];
}

TEST_F(ApplicationTest, StartRemovesWhatInterruptedWritesLeftInTheDataFolder) {
    std::filesystem::create_directories(dir / "UserMaps");
    // One file lies in the data folder itself and one in a subfolder, so the clean-up has to
    // search downwards. Together they give the count of 2 in the log line.
    for (const char* left : {"prefs.json.tmp", "UserMaps/Mine.json.tmp"})
        std::ofstream(dir / left) << "{\"torn";
    tests::LogCapture log;
    EXPECT_EQ(Run({"--frames", "1"}), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "UserMaps/Mine.json.tmp"));
    EXPECT_TRUE(log.Has(LogType::Info, "Removed 2 unfinished file(s) from " + dir.string()));
}

TEST_F(ApplicationTest, BadOptionsAndUnknownCommandsAreReported) {
    tests::LogCapture log;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--frames", "many"}), 2);
    // The option is well formed but the scene is unknown. The message lists the scenes by
    // alphabet, not in the order of registration, so it stays the same when registrations move.
    EXPECT_EQ(Run({"--scene", "Nowhere", "--frames", "1"}), 2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("--frames takes a whole number\nUsage:"), std::string::npos) << said;
    EXPECT_NE(
        said.find("There is no scene \"Nowhere\". The scenes are: Away, Broken, Home, Quitting."),
        std::string::npos)
        << said;
    // Unlike a bad option, an unknown command is a failure of the script: it gives 1 and is
    // reported in the log with its line number.
    EXPECT_EQ(Run({"--script", Script("fly away\n")}), 1);
    EXPECT_TRUE(log.Has(LogType::Error, ":1: unknown command 'fly'"));
}

TEST_F(ApplicationTest, AFailureThatEscapesTheGameIsLoggedAndExitsTwo) {
    tests::LogCapture log;
    // The exception has to be caught inside the run and turned into an exit code; it must not
    // reach the test.
    EXPECT_EQ(Run({"--scene", "Broken"}), 2);
    EXPECT_EQ(log.Of(LogType::Error),
              std::vector<std::string>{"Stopped by an unexpected failure: the art is missing"});
    // The run's machine services are let go: a next run starts clean.
    EXPECT_EQ(Run({"--frames", "2"}), 0);
}

// However long its frames, the loop stops after the step in which the end was asked for, and
// the game is told of the quit.
TEST_F(ApplicationTest, AQuitOrSigtermEndsTheRunAfterTheCurrentFixedStep) {
    // A raised signal is handled before raise returns, so both requests arrive in the middle of
    // the third step. The run must have its own handler in place by then, since the default action
    // of SIGTERM would end the test process.
    const std::vector<std::function<void()>> requests{[] { std::raise(SIGTERM); },
                                                      [] { Application::Quit(); }};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        QuitsInThirdStep::askToQuit = requests[i];
        QuitsInThirdStep::steps = QuitsInThirdStep::updatesAfterAsking = 0;
        QuitsInThirdStep::toldOfQuit = false;
        // The frame limit keeps a run that missed the request from going on without end.
        EXPECT_EQ(Run({"--scene", "Quitting", "--frames", "100"}), 0);
        EXPECT_EQ(QuitsInThirdStep::steps, 3);
        EXPECT_EQ(QuitsInThirdStep::updatesAfterAsking, 0);
        EXPECT_TRUE(QuitsInThirdStep::toldOfQuit);
    }
}

TEST_F(ApplicationTest, HelpListsEveryOptionWithTheGamesOwnDefaults) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"--help"}), 0);
    std::string help = ::testing::internal::GetCapturedStdout();
    for (const char* option : {"--headless", "--data-dir", "--scene", "--seed", "--now", "--script",
                               "--frames", "--screen", "--safe-area", "--log"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("(default Home)"), std::string::npos) << help;
    // The variable is printed by name and not replaced by its value, so the text does not depend
    // on the machine that runs the test.
    EXPECT_NE(help.find("$XDG_DATA_HOME/greeter"), std::string::npos) << help;
}

}  // namespace
