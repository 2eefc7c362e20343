#pragma once

#include "shell/shell.h"

namespace vantorel::trickycups {

inline constexpr const char* kPlayScene = "Test_TrickyCups";
inline constexpr const char* kRoundScene = "NEW Round_TrickyCups";

/// Right picks that win the match.
inline constexpr int kWinningScore = 4;

struct MatchSettings {
    /// Cups in the current round; at least two.
    int NumberofCoconuts = 3;
    /// The slot of the leftmost cup, in slot widths from the middle: -(cups - 1) / 2 centres the
    /// row.
    float startingPosition = -1;
};

/// The match, carried from the menu through every round: each round reloads the play scene.
class Gamemanager1_TrickyCups : public With<MatchSettings> {
public:
    static inline Ref<Gamemanager1_TrickyCups> gamemanager1;

    /// Rounds started so far: 1 during the first.
    int Rounds = 0;
    /// No cup is moving, so a swap may start.
    bool canShuffle = false;
    /// Blue is the computer.
    bool isVsBOT = false;
    int player1score = 0;
    int player2score = 0;
    /// The computer's level: "Easy", "Medium" or "Hard".
    std::string Mode = "Easy";
    /// A moving cup's speed, in units a second. Every round is faster.
    float shuffleSpeed = 10;
    /// Shortened every round; read only by the board's `TimeDelay`.
    float shuffleTimeInterval = 2;
    /// The computer has yet to answer in this round.
    bool botAnswer = true;
    /// The start countdown has ended once; later rounds begin without it.
    bool GameStarted = false;

    void onCreate() override {
        canShuffle = true;
        if (claim(gamemanager1, *this)) object().keepAcrossLoads();
    }
};

inline Gamemanager1_TrickyCups& holder() { return *Gamemanager1_TrickyCups::gamemanager1; }

} // namespace vantorel::trickycups
