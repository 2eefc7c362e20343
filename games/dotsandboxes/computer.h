#pragma once

#include "games/dotsandboxes/board.h"

namespace vantorel::dotsandboxes {

/// Plays blue. It takes a box if it can, else a line that gives nothing away, else it opens a short
/// chain. It only samples the board, so even at hard it can miss a safe line.
class DotandSqure_Bot : public Component {
public:
    /// Every box, row by row from the top left.
    std::vector<Ref<Box>> squre;

    /// One move, after a moment's thought.
    Routine BotTurn();
    /// Chooses and draws a line, when no box is being taken.
    void CheckLIne();

private:
    /// False if there is none to take, or it overlooks them.
    bool takeABox();
    const Box& anyBox() const { return *random().pick(squre); }
    /// A box with a line to spare, if the level's tries find one; otherwise any that is not filled.
    const Box& lookForSafeBox() const;
};

} // namespace vantorel::dotsandboxes
