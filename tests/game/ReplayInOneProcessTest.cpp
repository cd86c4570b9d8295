/*
 * Runs the whole game headless three times in one process and compares the scene trees it dumps.
 * Each run gets its own data folder and dump file, and a script that loads the map, starts the
 * race, waits and writes the dump. Seed 7 runs first and last with seed 3 between them, so state
 * left over from an earlier run would show up as a difference between the two dumps of seed 7.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace {

// A race on the proving ground with the given seed, in this process, written as the scene tree
// some seconds after the start; the run leaves no object behind.
std::string RaceEnd(const TempFolder& temp, int run, int seed) {
    const std::string data = temp / ("data-" + std::to_string(run));
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(data + "/prefs.json") << R"({"ints": {"ConsentDialog.Ads": 1,
        "ConsentDialog.Analytics": 1, "ConsentDialog.app_consent_introduction": 1,
        "ConsentShown": 1, "LastConsentVersion": 1}})";
    const std::string dump = temp / ("end-" + std::to_string(run) + ".json");
    const std::string script = temp / "race.drv";
    std::ofstream(script) << "load-scene Map01\nclick StartRaceButton\nwait 8\ndump " << dump
                          << "\n";
    // Named so that the text outlives the pointer to it in argv.
    const std::string seedText = std::to_string(seed);
    const char* argv[] = {"tovrik",     "--headless", "--seed",   seedText.c_str(),
                          "--data-dir", data.c_str(), "--script", script.c_str()};
    const engine::GameDefinition game{.name = "tovrik",
                                      .title = "Tovrik",
                                      .dataFolder = "tovrik",
                                      .version = "test",
                                      .firstScene = content::kFirstScene,
                                      .registerContent = content::RegisterGameContent,
                                      .prepare = content::PrepareGameContent};
    tests::LogCapture log;
    // Counted before the run and compared after it, so objects that were already alive do not
    // matter.
    const std::size_t objects = engine::Object::LiveCount();
    EXPECT_EQ(engine::Application::Run(8, argv, game), 0) << "run " << run;
    EXPECT_EQ(engine::Object::LiveCount(), objects) << "objects of run " << run << " outlived it";
    std::stringstream text;
    // If the run wrote no dump, nothing is copied and the result is an empty string.
    text << std::ifstream(dump).rdbuf();
    return text.str();
}

TEST(ReplayInOneProcessTest, TheSameSeedReplaysTheSameRaceWhateverRanBeforeIt) {
    TempFolder temp;
    const std::string first = RaceEnd(temp, 1, 7);
    // Two missing dumps would compare equal, so the first must have content.
    ASSERT_FALSE(first.empty());
    EXPECT_NE(RaceEnd(temp, 2, 3), first) << "the dump does not tell two races apart";
    EXPECT_EQ(RaceEnd(temp, 3, 7), first);
}

}  // namespace
