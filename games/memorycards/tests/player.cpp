/*
 * Plays a memory match by itself. Each act() first updates the set of cards seen turned, then, at
 * random moments while a tap can count, ranks the cards by promise() and taps near the best one.
 */
#include "tools/rig/player.h"

#include <set>

#include "games/memorycards/game.h"
#include "games/memorycards/match.h"

namespace vantorel::memorycards {
namespace {

/// Knows only the cards that it has seen turned, and keeps forgetting them.
class MemoryCardsPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        std::vector<Card*> cards = match().CardHolder->findBelow<Card>();
        for (const Card* card : cards) {
            if (card->object().right().x < 0) known_.insert(card);
            if (dice.chance(kLapsesASecond * clock().realDelta())) known_.erase(card);
        }
        if (!match().GamePlayerblae || !match().takesTaps() || match().allFound()) return;
        if (!dice.chance(kTapsASecond * clock().realDelta())) return;

        std::erase(cards, match().SlectedCard.get());
        // The search for the maximum returns the first of equals, so shuffling makes the choice
        // among equally promising cards random.
        dice.shuffle(cards);
        const Card* choice = *std::ranges::max_element(
            cards, {}, [this](const Card* card) { return promise(*card); });
        rig.tap(screenPoint(choice->object()) + dice.inDisc() * kAimError);
    }

private:
    static constexpr float kTapsASecond = 1.2f;
    /// For each card that it knows.
    static constexpr float kLapsesASecond = 0.25f;
    /// In pixels.
    static constexpr float kAimError = 60;

    // The order is the ranking: an unknown card beats one that is known to miss.
    enum Promise { kKnownToMiss, kUnknown, kKnownToPair };

    Promise promise(const Card& card) const {
        if (!known_.contains(&card)) return kUnknown;
        const Card* first = match().SlectedCard.get();
        const Card* partner = card.Matchingcard.get();
        // With a card selected, only its partner pairs. With none, a card pairs if its partner is
        // known too.
        return (first ? partner == first : known_.contains(partner)) ? kKnownToPair : kKnownToMiss;
    }

    std::set<const Card*> known_;
};

const Enlisted<MemoryCardsPlayer> kScript({.game = kGame.name, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::memorycards
