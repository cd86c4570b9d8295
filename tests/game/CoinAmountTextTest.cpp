/*
 * Checks FormatCoinAmount against a table of amounts, from zero and a negative up to 999999, which
 * rounds to 1000.0k and not 1M.
 */
#include "game/screens/CoinAmountText.h"

#include <gtest/gtest.h>

TEST(FormatCoinAmount, ShortensThousandsAndMillions) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {999, "999"},     {-5, "-5"},     {1000, "1k"},        {1500, "1.5k"},
        {12000, "12k"},    {12345, "12.3k"}, {1999, "2.0k"}, {999999, "1000.0k"}, {1000000, "1M"},
        {2500000, "2.5M"},
    };
    for (auto [amount, text] : cases) EXPECT_EQ(FormatCoinAmount(amount), text) << amount;
}
