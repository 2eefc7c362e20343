#pragma once

#include "games/memorycards/card.h"

namespace vantorel::memorycards {

/// Who plays blue. A level's value is how many cards the computer can remember.
enum BotMode__MemoryGame { None = 0, Easy = 2, Normal = 5, Hard = 7 };

struct BotOptions {
    /// Its children are the cards still on the table.
    Ref<Object> cardholder;
};

/// Plays blue. It turns a pair if it remembers both cards, and otherwise any two: it never looks
/// for the partner of a card that it has just turned.
class Bot_MemoryGame : public With<BotOptions> {
public:
    BotMode__MemoryGame Dificulty = None;
    int maxcardRemeber = 0;
    /// Oldest first.
    std::vector<Ref<Card>> rememberdcard;

    void setLevel(BotMode__MemoryGame level) { maxcardRemeber = Dificulty = level; }
    /// Takes in a mismatch if there is room for one card, so it may end up one over its limit.
    void remember(Card& first, Card& second);
    void forget(const Card& card) { std::erase(rememberdcard, &card); }

    /// One go of two cards.
    Routine BotTurn();

private:
    using Go = std::pair<Ref<Card>, Ref<Card>>;

    bool remembers(const Ref<Card>& card) const;
    /// The pair that it came to know last, the newer card first.
    std::optional<Go> Findset() const;
    Go anyTwo() const;
};

} // namespace vantorel::memorycards
