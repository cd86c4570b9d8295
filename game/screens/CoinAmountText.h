// The short coin-amount text that the main menu and the in-race screen both show.
#pragma once

#include <string>

// Plain below 1000, "k" from 1000, "M" from 1,000,000; one decimal only when the quotient is
// not whole (1999 shows as "2.0k").
std::string FormatCoinAmount(int amount);
