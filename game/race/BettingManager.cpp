/*
 * Keeps one entry per square colour in several containers that move together: coins staked, number
 * of stakes, current multiplier and the set of backed colours, with a running total beside them.
 * PlaceBet checks its limits, takes the coins from the profile and only then writes to the book.
 * ProcessBetResults settles the whole book against the winning square, credits through the
 * profile, raises one outcome signal and empties the book through ResetBets. Awake must have
 * filled the base multipliers and Start must have found the profile before stakes are taken.
 */
#include "game/race/BettingManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/PlayerData.h"
#include "game/race/SquareController.h"

using engine::Log;

namespace Tovrik::Core {

// An instance that fails to claim the singleton leaves with its multiplier table unfilled. The
// list is turned into a map for lookup by colour; when a colour is listed twice, the later entry
// wins.
void BettingManager::Awake() {
    if (!ClaimInstance(*this)) return;
    multipliers.clear();
    for (const auto& entry : multiplierData) multipliers[entry.colorType] = entry.multiplier;
}

// Without a profile the manager stays alive but idle: PlaceBet refuses every stake and Credit
// returns 0.
void BettingManager::Start() {
    playerData = PlayerData::Instance();
    if (!playerData)
        Log::Error(
            "[BettingManager] PlayerData instance not found! Make sure an object with PlayerData "
            "is present in the scene.");
}

// Returns false with the book and the signals untouched whenever a check fails. The limit on one
// stake does not bound a colour: three stakes of 1000 on the same colour are accepted and make
// 3000, as long as the total limit allows it.
bool BettingManager::PlaceBet(SquareController* square, int amount) {
    if (!square || amount < minBetAmount) {
        Log::Info("[BettingManager] Cannot bet: Invalid Square or amount below minimum {}",
                  minBetAmount);
        return false;
    }
    if (amount > maxBetAmount) {
        Log::Info("[BettingManager] Bet amount exceeds maximum {}", maxBetAmount);
        return false;
    }
    if (totalBetAmount + amount > maxTotalBetAmount) {
        Log::Info("[BettingManager] Total bet amount exceeds limit {}", maxTotalBetAmount);
        return false;
    }
    if (!playerData || !playerData->HasEnoughCoins(amount)) {
        Log::Info("[BettingManager] Not enough coins to bet");
        return false;
    }
    // The coins go before anything is recorded, so a refused payment leaves no stake behind that
    // was never paid for.
    if (!playerData->SpendCoins(amount)) return false;

    const SquareColorType color = square->squareColor;
    // Must be read before the next line, where operator[] creates the colour's entry and would
    // make every stake look like a repeat.
    const bool alreadyStaked = activeBets.count(color) > 0;
    activeBets[color] += amount;
    betCounts[color] += 1;
    totalBetAmount += amount;
    colorsWithBets.insert(color);
    // Runs before the signals, so listeners that ask for a multiplier get the one that includes
    // this stake.
    if (useDynamicMultipliers) RecalculateDynamicMultipliers();
    if (alreadyStaked) {
        OnBetUpdated.Raise(square, activeBets[color]);
    } else {
        OnBetPlaced.Raise(square, amount);
    }
    return true;
}

float BettingManager::BaseMultiplier(SquareColorType colorKey) const {
    auto it = multipliers.find(colorKey);
    return it != multipliers.end() ? it->second : defaultMultiplier;
}

// Weighs colours by how many stakes they hold, not by coins. With a base of 2 and a bonus of 3,
// three stakes on one colour and one on another give 2 + (1 - 0.75) * 3 = 2.75 and 2 + (1 - 0.25)
// * 3 = 4.25. A colour that holds all the stakes gets its bare base. Every backed colour is
// recomputed, since each new stake shifts all the shares.
void BettingManager::RecalculateDynamicMultipliers() {
    int total = 0;
    for (const auto& [color, count] : betCounts) total += count;
    // Keeps the division below from meeting a total of zero.
    if (colorsWithBets.empty() || total == 0) return;
    dynamicMultipliers.clear();
    for (SquareColorType color : colorsWithBets) {
        auto it = betCounts.find(color);
        if (it == betCounts.end()) continue;
        const float base = BaseMultiplier(color);
        const float ratio = static_cast<float>(it->second) / static_cast<float>(total);
        const float multiplier = base + (1.0f - ratio) * maxMultiplierBonus;
        dynamicMultipliers[color] = multiplier;
        Log::Trace(
            "[BettingManager] Dynamic multiplier for {}: {} (base {}, bonus {}, ratio {}, bets {} "
            "of {})",
            color, multiplier, base, maxMultiplierBonus, ratio, it->second, total);
    }
}

// A colour nobody has backed has no dynamic entry and falls back to its base, so the figure for it
// leaves out the bonus a first stake would bring.
float BettingManager::GetMultiplier(SquareColorType colorKey) const {
    if (useDynamicMultipliers) {
        if (auto it = dynamicMultipliers.find(colorKey); it != dynamicMultipliers.end())
            return it->second;
    }
    return BaseMultiplier(colorKey);
}

int BettingManager::GetBetAmount(SquareColorType colorKey) const {
    auto it = activeBets.find(colorKey);
    return it != activeBets.end() ? it->second : 0;
}

int BettingManager::GetBetCount(SquareColorType colorKey) const {
    auto it = betCounts.find(colorKey);
    return it != betCounts.end() ? it->second : 0;
}

// Settles once: each path ends in ResetBets, so a second call finds an empty book and pays
// nothing. The signals and log lines come before that reset, because they and GetMultiplier still
// need the stakes.
BetResultData BettingManager::ProcessBetResults(SquareController* winner) {
    if (activeBets.empty()) {
        ResetBets();
        return {BetOutcome::NoBet, 0, "No bets were placed."};
    }
    int total = 0;
    for (const auto& [color, stake] : activeBets) total += stake;

    if (!winner) {
        Log::Trace("[BettingManager] No winner, refunding bets.");
        LogEachStake(std::nullopt, 0, 0);
        const int refunded = Credit(total);
        OnBetsRefunded.Raise(total);
        ResetBets();
        return {BetOutcome::NoBet, refunded,
                fmt::format("The race had no winner. Your {} coins were refunded.",
                            engine::FormatN0(refunded))};
    }

    const SquareColorType color = winner->squareColor;
    // Only the stake on the winning colour is paid; stakes on other colours are lost even though
    // the outcome is BetWon.
    if (auto it = activeBets.find(color); it != activeBets.end()) {
        const int stake = it->second;
        // The stake was already taken in PlaceBet, so the payout contains it: 100 coins at 2.75
        // pay 275, a gain of 175.
        const float multiplier = GetMultiplier(color);
        const float product = multiplier * static_cast<float>(stake);
        // Rounded wide and capped: a huge stake at a high multiplier never wraps.
        const int payout = static_cast<int>(
            std::min<long long>(engine::RoundHalfToEven(product), std::numeric_limits<int>::max()));
        // The signal carries the computed payout, while the returned result carries what the
        // balance took; the two differ when the balance is full.
        const int credited = Credit(payout);
        OnBetWon.Raise(winner, stake, payout);
        Log::Trace("[BettingManager] Bet won. Winner: {} (Color: {}). Bet: {}, Payout: {} (x{})",
                   winner->squareName, color, stake, payout, multiplier);
        LogEachStake(color, payout, multiplier);
        ResetBets();
        return {BetOutcome::BetWon, credited,
                fmt::format("Congratulations! You won {} coins. Winner: '{}' ({})!",
                            engine::FormatN0(credited), winner->squareName, color)};
    }

    OnBetLost.Raise(winner, total);
    Log::Trace("[BettingManager] Bet lost. Winner: {} (Color: {}). Lost all {} coins wagered.",
               winner->squareName, color, engine::FormatN0(total));
    LogEachStake(color, 0, 0);
    ResetBets();
    return {BetOutcome::BetLost, -total,
            fmt::format("Too bad! You lost {} coins. Winner: '{}' ({}).", engine::FormatN0(total),
                        winner->squareName, color)};
}

int BettingManager::Credit(int amount) {
    if (!playerData) return 0;
    const int credited = playerData->AddCoins(amount);
    if (credited < amount)
        Log::Trace("[BettingManager] The balance is full: {} of {} coins credited.",
                   engine::FormatN0(credited), engine::FormatN0(amount));
    return credited;
}

// With no winner colour, payout and multiplier are ignored and each stake is logged as refunded.
// Has to run before ResetBets, as it reads activeBets.
void BettingManager::LogEachStake(std::optional<SquareColorType> winnerColor, int payout,
                                  float multiplier) const {
    using engine::FormatN0;
    for (const auto& [color, stake] : activeBets) {
        if (!winnerColor)
            Log::Trace("[BettingManager] Settled {}: stake {}, refunded {} coins", color,
                       FormatN0(stake), FormatN0(stake));
        else if (color == *winnerColor)
            Log::Trace("[BettingManager] Settled {}: stake {}, won {} coins (x{})", color,
                       FormatN0(stake), FormatN0(payout), multiplier);
        else
            Log::Trace("[BettingManager] Settled {}: stake {}, lost {} coins", color,
                       FormatN0(stake), FormatN0(stake));
    }
}

// Gives no coins back; refunds are credited by ProcessBetResults beforehand. The base multipliers
// from Awake stay, and the signal is raised even when the book was already empty.
void BettingManager::ResetBets() {
    activeBets.clear();
    betCounts.clear();
    dynamicMultipliers.clear();
    colorsWithBets.clear();
    totalBetAmount = 0;
    OnBetsReset.Raise();
}

void BettingManager::Describe(nlohmann::json& out) const {
    nlohmann::json bets = nlohmann::json::object();
    for (const auto& [color, stake] : activeBets) bets[engine::EnumName(color)] = stake;
    out["activeBets"] = std::move(bets);
    out["totalBetAmount"] = totalBetAmount;
}

}  // namespace Tovrik::Core
