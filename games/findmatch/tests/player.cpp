/*
 * Acts as a person at the game for the rig, working from what it remembers of the cards. While
 * answers are open, `act` gives each side it plays a beat of its own, lets `choose` pick a card
 * and taps near it. What it remembers is drawn afresh once a round, when the answers open.
 */
#include "tools/rig/player.h"

#include <set>

#include "games/findmatch/game.h"
#include "games/findmatch/match.h"

namespace vantorel::findmatch {
namespace {

/// Remembers some of its cards, the fewer the more there are, and taps those of the shown kind. Out
/// of cards that it knows, it now and then takes a guess.
class FindMatchPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        if (!GameManager_FindMatch::instance) return;
        const GameManager_FindMatch& game = match();
        if (!game.GameStart) {
            // Arms the next round, whose first call with open answers draws a new memory.
            answering_ = false;
            return;
        }
        if (!std::exchange(answering_, true)) beginAnswering(game);

        for (const Side side : sides()) {
            double& due = nextTap_[side == Side::Red ? 0 : 1];
            if (clock().time() < due) continue;
            // Set before a card is chosen, so a side that finds none also waits out a beat. The
            // chance of a guess is thus rolled once a beat, not on every call.
            due = clock().time() + dice.real(kLeastBeat, kMostBeat);
            if (const Card* card = choose(game, side)) {
                rig.tap(screenPoint(card->object()) + dice.inDisc() * kAimError);
                // One tap a call. If red taps, blue's due time is left as it was, so blue can
                // follow on the next call.
                return;
            }
        }
    }

private:
    static constexpr float kReaction = 0.7f;
    static constexpr float kLeastBeat = 0.6f;
    static constexpr float kMostBeat = 1.4f;
    static constexpr float kGuessChance = 0.15f;
    /// In pixels.
    static constexpr float kAimError = 35;

    std::vector<Side> sides() const {
        if (mode == Mode::Two) return {Side::Red, Side::Blue};
        // Against the computer, blue's cards ignore taps.
        return {Side::Red};
    }

    /// Fewer of its cards stay with it in the larger rounds.
    static float recall(int cards) { return 1.05f - 0.05f * static_cast<float>(cards); }

    void beginAnswering(const GameManager_FindMatch& game) {
        // The pointers are only compared, never followed; an old one could match a new card at the
        // same address.
        known_.clear();
        for (const Side side : sides()) {
            for (const Ref<Card>& card : game.cardsOf(side)) {
                // Rolled for each card: the chance is 0.9 with three cards, 0.75 with six and 0.6
                // with nine.
                if (dice.chance(recall(game.noOfCardSpawn))) known_.insert(card.get());
            }
            nextTap_[side == Side::Red ? 0 : 1] =
                clock().time() + dice.real(kReaction, 2 * kReaction);
        }
    }

    const Card* choose(const GameManager_FindMatch& game, Side side) {
        const CardType wanted = game.Selctioncard->SeletionType.Cardtype;
        std::vector<const Card*> unknown;
        for (const Ref<Card>& card : game.cardsOf(side)) {
            // A remembered card of another kind is passed over entirely, so guesses fall only on
            // cards it does not know.
            if (!card->answerable()) continue;
            if (!known_.contains(card.get())) {
                unknown.push_back(card.get());
            } else if (card->cardType.Cardtype == wanted) {
                return card.get();
            }
        }
        if (unknown.empty() || !dice.chance(kGuessChance)) return nullptr;
        return dice.pick(unknown);
    }

    std::set<const Card*> known_;
    std::array<double, 2> nextTap_{};
    bool answering_ = false;
};

const Enlisted<FindMatchPlayer> kScript(
    {.game = kGame.name,
     .idleEscapes = "the computer is right half, three quarters or nine tenths of the time, and "
                    "each wrong card costs a point, so it may end at nought, level: about three "
                    "matches in ten at easy and one in sixty at normal"});

} // namespace
} // namespace vantorel::findmatch
