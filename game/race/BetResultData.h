// How a race's stakes were settled: the outcome, the coins won or lost and the line shown.
#pragma once

#include <string>

#include "engine/core/Format.h"

namespace Tovrik::Core {

enum class BetOutcome { NoBet = 0, BetWon = 1, BetLost = 2, BetOnNonWinner = 3 };

// The settlement handed to the result panel.
struct BetResultData {
    BetOutcome Outcome = BetOutcome::NoBet;
    int AmountChanged = 0;  // payout, refund, minus the total staked, or 0
    std::string DefaultDescription;

    BetResultData() = default;
    BetResultData(BetOutcome outcome, int amountChanged, std::string description)
        : Outcome(outcome),
          AmountChanged(amountChanged),
          DefaultDescription(std::move(description)) {}

    static BetResultData NoBet() { return {BetOutcome::NoBet, 0, "The race is over!"}; }
    static BetResultData BetWon(int amount) {
        return {BetOutcome::BetWon, amount, "Your bet won!"};
    }
    static BetResultData BetLost(int amountBet) {
        return {BetOutcome::BetLost, -amountBet, "Your bet didn't win."};
    }
    static BetResultData BetOnNonWinnerUnchanged() {
        return {BetOutcome::BetOnNonWinner, 0, "Your bet was on another square."};
    }
};

}  // namespace Tovrik::Core

ENGINE_ENUM_NAMES(Tovrik::Core::BetOutcome, NoBet, BetWon, BetLost, BetOnNonWinner);
