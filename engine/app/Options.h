// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::string scene;
    std::optional<std::uint64_t> seed;
    std::string now;
    std::string script;
    std::optional<long long> frames;
    int screenWidth = 540;
    int screenHeight = 960;
    std::optional<Rect> safeArea;
    std::string logFile;
};

// Parses argv; on a bad option returns nothing and fills error.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
// The game's facts that the usage text shows.
struct OptionsHelpFacts {
    std::string program;
    std::string dataFolder;
    std::string firstScene;
};
std::string OptionsHelp(const OptionsHelpFacts& facts);

}  // namespace engine
