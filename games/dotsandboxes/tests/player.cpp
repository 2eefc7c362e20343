#include "tools/rig/player.h"

#include "games/dotsandboxes/game.h"
#include "games/dotsandboxes/match.h"

namespace vantorel::dotsandboxes {
namespace {

/// Takes what it can and gives away as little as it can, but now and then draws just any line.
class DotsAndBoxesPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        if (!dice.chance(kMovesASecond * clock().realDelta())) return;
        if (!match().takesTaps() || match().boardIsFull()) return;
        std::vector<BoardLine*> lines = scene().findAll<BoardLine>();
        std::erase_if(lines, [](const BoardLine* line) { return line->LineActive; });
        dice.shuffle(lines);
        const BoardLine* choice =
            dice.chance(kAttention) ? *std::ranges::min_element(lines, {}, cost) : lines.front();
        rig.tap(screenPoint(choice->object()) + dice.inDisc() * kAimError);
    }

private:
    static constexpr float kMovesASecond = 1;
    static constexpr float kAttention = 0.92f;
    /// In pixels.
    static constexpr float kAimError = 50;

    /// About how many boxes a line gives away; below zero if it takes one.
    static int cost(const BoardLine* line) {
        int given = 0;
        for (const Ref<Box>& box : {line->Squre1, line->squre2}) {
            if (!box) continue;
            if (box->NoOfLineRemaining() == 1) return -1;
            if (box->NoOfLineRemaining() == kLinesOfALink)
                given = box->NoofSqure(*box, *box->FineAnotherEmtyLine(*line), given);
        }
        return given;
    }
};

const Enlisted<DotsAndBoxesPlayer> kScript({.game = kGame.name, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::dotsandboxes
