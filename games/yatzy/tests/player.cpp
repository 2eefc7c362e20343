/*
 * Plays Yatzy by itself, through taps. On frames picked by chance act() looks at the match as it
 * stands and makes at most one tap, on a box, a die or the roll button. The class stores nothing
 * between taps, so choose() works out its aim afresh each time.
 */
#include "tools/rig/player.h"

#include "games/yatzy/game.h"
#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

/// Collects the face of which it has most, stops at a good offer, and enters what scores most.
class YatzyPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        if (!dice.chance(kTapsASecond * clock().realDelta())) return;
        DiceRollBtn& turns = *DiceRollBtn::instance;
        if (turns.matchOver || turns.computersTurn() || turns.rolling()) return;
        if (DiceRollBtn::chanceCounter > 0) return rig.tap(choose(turns));
        const bool diceAtHand = turns.rollDicePanel->scale().x == 1 && rig.reachable("Roll");
        if (diceAtHand) rig.tap(turns.rollDiceBtn->object());
    }

private:
    static constexpr float kTapsASecond = 2.5f;
    static constexpr int kGoodOffer = 25;

    static const Object& choose(DiceRollBtn& turns) {
        const Faces faces = facesOf(turns.dice);
        const ScoreButtons& boxes = turns.buttonsOf(turns.sideToMove());
        const Ref<AddScoreBtn> best = bestOpen(boxes);
        const bool content = best->shownValue() >= kGoodOffer || mostAlike(faces) == kDice;
        if (content || !DiceRollBtn::hasRollsLeft()) return best->object();

        // An open box counts as one die more, and the higher face wins a tie. With all boxes open,
        // 2, 2, 5, 5, 6 makes it want the 5s, 3 against 3; once box 4 is used it wants the 2s.
        const int wanted = std::ranges::max(faces, {}, [&](int face) {
            return std::pair{countOf(faces, face) + (boxes[face - 1]->canInteract ? 1 : 0), face};
        });
        for (const Ref<Dice>& die : turns.dice) {
            if (die->clicked != (die->count == wanted)) return die->object();
        }
        return turns.rollDiceBtn->object();
    }
};

const Enlisted<YatzyPlayer> kScript({.game = kGame.name, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::Yazzy
