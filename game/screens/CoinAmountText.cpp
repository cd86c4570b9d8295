/*
 * Shortens a coin amount by dividing it and appending a suffix.
 */
#include "game/screens/CoinAmountText.h"

#include <cmath>

#include "engine/core/Format.h"

namespace {
std::string WithSuffix(float quotient, const char* suffix) {
    // 2000 gives a quotient of 2 and shows "2k"; 1500 gives 1.5 and shows "1.5k".
    const bool whole = std::fmod(quotient, 1.0f) == 0.0f;
    return engine::FormatFixed(quotient, whole ? 0 : 1) + suffix;
}
}  // namespace

std::string FormatCoinAmount(int amount) {
    if (amount >= 1000000) return WithSuffix(static_cast<float>(amount) / 1000000.0f, "M");
    if (amount >= 1000) return WithSuffix(static_cast<float>(amount) / 1000.0f, "k");
    return std::to_string(amount);
}
