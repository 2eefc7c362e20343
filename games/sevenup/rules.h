#pragma once

#include <array>
#include <string_view>

namespace vantorel::sevenup {

/// A bet is on the sum of two dice: exactly seven, up (8 to 12) or down (2 to 6). The empty string
/// is no bet at all.
inline constexpr std::string_view kSeven = "1";
inline constexpr std::string_view kUp = "2";
inline constexpr std::string_view kDown = "3";
inline constexpr std::string_view kNoBet;

/// The bets in the order of a side's buttons.
inline constexpr std::array<std::string_view, 3> kBets{kSeven, kUp, kDown};
inline constexpr int kOptions = static_cast<int>(kBets.size());

inline constexpr int kRounds = 6;

/// Seven is the likeliest sum but only one of eleven, so it pays five times as much.
inline constexpr int kSevenPoints = 5;
inline constexpr int kRangePoints = 1;
inline constexpr int kMissPoints = -1;

/// The bet that wins on this sum.
constexpr std::string_view winningBet(int sum) {
    if (sum == 7) return kSeven;
    return sum > 7 ? kUp : kDown;
}

/// The place among `kBets` of the bet that wins on this sum.
constexpr int winningOption(int sum) { return sum == 7 ? 0 : sum > 7 ? 1 : 2; }

/// What a bet earns on a sum. A miss, or no bet, costs a point.
constexpr int payout(int sum, std::string_view bet) {
    if (bet != winningBet(sum)) return kMissPoints;
    return bet == kSeven ? kSevenPoints : kRangePoints;
}

/// A side's points after a bet: a miss takes nothing from a side that has nothing.
constexpr int afterBet(int points, int sum, std::string_view bet) {
    const int change = payout(sum, bet);
    return change < 0 && points <= 0 ? points : points + change;
}

} // namespace vantorel::sevenup
