/*
 * Turns the command line into an Options value and lays out the usage text. ParseOptions walks the
 * arguments once, left to right, and an option that needs a value takes the argument after it.
 * Sizes and rectangles go through strict parsers that must use up the whole text. The first
 * mistake ends the walk with an error text and no options, so the caller never gets a half-filled
 * result. A repeated option overwrites the earlier value.
 */
#include "engine/app/Options.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// The whole text must be read: "540x960px" is a mistake, not 540x960.
bool ParseSize(const std::string& s, int& w, int& h) {
    int used = 0;
    // %n stores how many characters were read and does not count in sscanf's result, so 2 still
    // means both numbers. "540x960" gives 2 with used at 7, the length of the text.
    return std::sscanf(s.c_str(), "%dx%d%n", &w, &h, &used) == 2 &&
           used == static_cast<int>(s.size()) && w > 0 && h > 0;
}

bool ParseRect(const std::string& s, Rect& r) {
    int used = 0;
    // %f also accepts "inf" and "nan", so each number must be finite as well as in range. The
    // origin may be 0, the width and height may not.
    return std::sscanf(s.c_str(), "%f,%f,%f,%f%n", &r.x, &r.y, &r.width, &r.height, &used) == 4 &&
           used == static_cast<int>(s.size()) && std::isfinite(r.x) && std::isfinite(r.y) &&
           std::isfinite(r.width) && std::isfinite(r.height) && r.x >= 0 && r.y >= 0 &&
           r.width > 0 && r.height > 0;
}

}  // namespace

// argc must be at least 1, because argv[0], the program name, is skipped.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. The value is not inspected: "--scene --help" names a scene "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // The walk goes on after this, so a bad option later on the line still fails the
            // parse.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--now") {
            if (!value(o.now)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            // An empty text leaves end on the terminator just as a full read does, so it needs its
            // own test. strtoull accepts a minus sign and wraps, turning "-1" into 2^64 - 1, hence
            // the test of the first character.
            if (v.empty() || *end || v.front() == '-')
                return error = "--seed takes a whole number", std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.frames = std::strtoll(v.c_str(), &end, 10);
            // The signed parse keeps the minus sign, so "-5" is caught by its value; 0 is
            // accepted.
            if (v.empty() || *end || *o.frames < 0)
                return error = "--frames takes a whole number", std::nullopt;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.screenWidth, o.screenHeight))
                return error = "--screen takes WxH, e.g. 540x960", std::nullopt;
        } else if (a == "--safe-area") {
            if (!value(v)) return std::nullopt;
            Rect r;
            if (!ParseRect(v, r))
                return error =
                           "--safe-area takes X,Y,W,H in pixels, e.g. 0,40,540,880 (W and H above "
                           "0)",
                       std::nullopt;
            o.safeArea = r;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::string OptionsHelp(const OptionsHelpFacts& facts) {
    // The arguments are numbered because the data folder appears twice. The screen default repeats
    // the one in Options, so the two change together.
    return fmt::format(
        "Usage: {0} [options]\n"
        "  --headless            run without a window or sound on the simulated clock\n"
        "  --data-dir DIR        where preferences and maps are kept\n"
        "                        (default $XDG_DATA_HOME/{1}, else ~/.local/share/{1})\n"
        "  --scene NAME          the first scene (default {2})\n"
        "  --seed N              seed of all randomness, to replay a race\n"
        "  --now ISO-8601        start of the UTC clock, e.g. 2024-03-01T09:00:00Z\n"
        "  --script FILE         driver commands, one a line ('-' for standard input)\n"
        "  --frames N            stop after N frames (headless without a script: 600)\n"
        "  --screen WxH          screen size in pixels (default 540x960)\n"
        "  --safe-area X,Y,W,H   simulated safe area in pixels, origin bottom-left\n"
        "  --log FILE            also write every log line to FILE\n"
        "  --help                this text\n",
        facts.program, facts.dataFolder, facts.firstScene);
}

}  // namespace engine
