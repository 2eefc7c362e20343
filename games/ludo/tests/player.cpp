/*
 * Plays the game unattended: it turns a seed into menu choices, then taps at random moments until
 * the match is over. The die comes first whenever its arrow shows, and otherwise a token is picked
 * by a score with some chance in it.
 */
#include "tools/rig/player.h"

#include "games/ludo/game.h"
#include "games/ludo/tests/menu_choice.h"
#include "games/ludo/turns.h"

namespace vantorel::ludo {
namespace {

/// Taps the die that the arrow points at, then a token: one that captures if it can, and otherwise
/// mostly the one that is furthest on. The seed picks the colour, the sides and the board.
class LudoPlayer : public Player {
public:
    using Player::Player;

    void enter(const Action& atLevel) override {
        MenuChoice{.mode = mode,
                   .colour = kColours[seed % kColourCount],
                   .sides = 2 + (seed + 2) % 3,
                   .ranked = seed % 5 == 0}
            .tapIn(rig, atLevel);
    }

    void act() override {
        // Scaling by the real frame time keeps the average at three taps a second at any frame
        // rate.
        if (!dice.chance(kTapsASecond * clock().realDelta())) return;
        const Object* gamePlay = scene().findTagged(kGamePlay);
        if (!gamePlay) return;
        const auto& dieManager = gamePlay->get<DiceManager>();
        const Dice_Ludo& die = dieManager.GetCurrentActiveDice();
        if (die.arrow->active()) return rig.tap(die.object());
        if (const Token* token = choose(*gamePlay)) rig.tap(token->object());
    }

private:
    static constexpr float kTapsASecond = 3;

    // Tokens that cannot be selected score -1, which never beats the starting value, so the result
    // is null when there is nothing to choose.
    const Token* choose(const Object& gamePlay) {
        const int roll = gamePlay.get<TurnManager>().lastDiceNum;
        const Token* choice = nullptr;
        int best = -1;
        for (const Ref<Token>& token : gamePlay.get<TokenManager>().allTokens()) {
            const int value = token->SelectionMode() ? worth(*token, roll) + dice.below(20) : -1;
            if (value <= best) continue;
            best = value;
            choice = token.get();
        }
        return choice;
    }

    // The gaps outweigh the random 20 added by `choose`: a capture at 120 beats a locked token at
    // 80, and that beats the furthest selectable token at 55. A token on a safe square scores 0,
    // so it tends to stay.
    static int worth(const Token& token, int roll) {
        if (token.State() == TokenState::Locked) return 80;
        const Square& landing = *token.GetNextSquare(roll);
        if (!landing.isSafe && !landing.opponentsOf(token.type).empty()) return 120;
        return token.CurrentSquare()->isSafe ? 0 : token.CurrentWaypointIndex();
    }
};

const Enlisted<LudoPlayer> kScript({.game = kGame.name,
                                    .modes = {Mode::Two, Mode::Computer},
                                    .limit = 5400,
                                    .waitsFor = "each move",
                                    .survivors = {"SoundManager"}});

} // namespace
} // namespace vantorel::ludo
