#pragma once

#include <array>

namespace vantorel::rockpaperscissors {

/// A side's hand in a round, as a character.
using Choice = char16_t;
inline constexpr Choice kRock = u'R';
inline constexpr Choice kPaper = u'P';
inline constexpr Choice kScissors = u'S';
/// The side has not pressed a button yet.
inline constexpr Choice kNoChoice = u' ';

/// In the order of each side's buttons.
inline constexpr std::array kChoices{kRock, kPaper, kScissors};

enum class Outcome { RedWins, BlueWins, Tie, NeitherChose };

/// Rock blunts scissors, scissors cut paper and paper wraps rock. A side that chose nothing loses
/// to one that did, so waiting out the count is never a way to win.
constexpr Outcome decide(Choice red, Choice blue) {
    if (red == kNoChoice && blue == kNoChoice) return Outcome::NeitherChose;
    if (red == blue) return Outcome::Tie;
    if (blue == kNoChoice) return Outcome::RedWins;
    if (red == kNoChoice) return Outcome::BlueWins;
    const bool redBeatsBlue = (red == kRock && blue == kScissors) ||
                              (red == kScissors && blue == kPaper) ||
                              (red == kPaper && blue == kRock);
    return redBeatsBlue ? Outcome::RedWins : Outcome::BlueWins;
}

/// The place of a choice among `kChoices`, or -1 for none.
constexpr int indexOf(Choice choice) {
    for (int index = 0; index < static_cast<int>(kChoices.size()); ++index) {
        if (kChoices[index] == choice) return index;
    }
    return -1;
}

} // namespace vantorel::rockpaperscissors
