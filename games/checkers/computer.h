#pragma once

#include "games/checkers/move_tree.h"

namespace vantorel::checkers {

/// On the board that is seen: plays blue, by tapping tiles as a person would.
class CPUPlayer : public Component {
public:
    Ref<checkers::MoveTreeBuilder> MoveTreeBuilder;

    /// Told of each move of red's as it begins.
    void DoPlayerMove(const Move& move) const { MoveTreeBuilder->DoPlayerMove(move); }
    /// Plays one move after a moment, or gives up if there is none.
    void DoCPUMove();

private:
    Routine AI_waitMOve();
    void ChooseAndDoMove() const;
};

/// The first component of the computer's board: with two people, it keeps the rest from waking.
class AIManager : public Component {
public:
    Ref<checkers::CPUPlayer> CPUPlayer;

    void onCreate() override;
};

} // namespace vantorel::checkers
