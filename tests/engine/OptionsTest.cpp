/*
 * Feeds argument lists to ParseOptions and checks both outcomes: a refused value gives no options
 * and the exact message for its option, and good values arrive in the right fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Options.h"

using namespace engine;

namespace {

std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
    std::vector<const char*> argv{"tovrik"};
    // These pointers lead into the strings of args, so args must stay unchanged until ParseOptions
    // has returned.
    for (const auto& a : args) argv.push_back(a.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionsTest, BadValuesAreRefusedWithTheirOwnMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::string screen = "--screen takes WxH, e.g. 540x960";
    const std::string safe =
        "--safe-area takes X,Y,W,H in pixels, e.g. 0,40,540,880 (W and H above 0)";
    // Besides plain nonsense, the rows cover trailing characters, signs, infinity, too few and too
    // many numbers, and a missing value, which has a message of its own.
    const std::vector<Case> cases{
        {{"--screen", "0x0"}, screen},
        {{"--screen", "10x"}, screen},
        {{"--screen", "540x960px"}, screen},
        {{"--screen", "-540x960"}, screen},
        {{"--screen"}, "option --screen needs a value"},
        {{"--safe-area", "0,0,540"}, safe},
        {{"--safe-area", "0,0,540,0"}, safe},
        {{"--safe-area", "0,0,-5,880"}, safe},
        {{"--safe-area", "-1,0,540,880"}, safe},
        {{"--safe-area", "0,0,540,880,7"}, safe},
        {{"--safe-area", "0,0,inf,880"}, safe},
        {{"--safe-area", "a,b,c,d"}, safe},
        {{"--seed", "7x"}, "--seed takes a whole number"},
        {{"--seed", "-7"}, "--seed takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", "10 "}, "--frames takes a whole number"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by the case before can't pass for this
        // one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args.back();
        EXPECT_EQ(error, c.error) << c.args.back();
    }
}

TEST(OptionsTest, GoodValuesAreRead) {
    std::string error;
    // These sit at the edge of what is allowed: 0 frames is read though -1 is refused, and the
    // safe area takes fractions.
    auto o = Parse({"--screen", "720x1600", "--safe-area", "0,40.5,720,1500", "--seed", "7",
                    "--frames", "0", "--headless"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1600);
    ASSERT_TRUE(o->safeArea);
    EXPECT_FLOAT_EQ(o->safeArea->y, 40.5f);
    EXPECT_FLOAT_EQ(o->safeArea->height, 1500);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->frames, 0);
    EXPECT_TRUE(o->headless);
}

}  // namespace
