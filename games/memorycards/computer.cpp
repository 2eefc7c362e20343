/*
 * Chooses and turns two cards for the computer's go. Mismatches fill rememberdcard, Findset looks
 * there for a pair, and BotTurn turns that pair, or two random cards, through the same
 * SelectingCard that a tap uses.
 */
#include "games/memorycards/computer.h"

#include <ranges>

#include "games/memorycards/match.h"

namespace vantorel::memorycards {
namespace {

constexpr double kThinkingSeconds = 1;
constexpr double kSecondCardPause = 0.5;

} // namespace

bool Bot_MemoryGame::remembers(const Ref<Card>& card) const {
    return std::ranges::find(rememberdcard, card) != rememberdcard.end();
}

void Bot_MemoryGame::remember(Card& first, Card& second) {
    // The check is made once for both cards: with a limit of 5 and 4 held, two new ones make 6.
    if (std::ssize(rememberdcard) >= maxcardRemeber) return;
    for (Card* card : {&first, &second}) {
        if (!remembers(card)) rememberdcard.emplace_back(card);
    }
}

std::optional<Bot_MemoryGame::Go> Bot_MemoryGame::Findset() const {
    for (const Ref<Card>& card : rememberdcard | std::views::reverse) {
        if (remembers(card->Matchingcard)) return Go{card, card->Matchingcard};
    }
    return std::nullopt;
}

Bot_MemoryGame::Go Bot_MemoryGame::anyTwo() const {
    std::vector<Card*> cards = cardholder->findBelow<Card>();
    random().shuffle(cards);
    return {cards.at(0), cards.at(1)};
}

Routine Bot_MemoryGame::BotTurn() {
    // anyTwo runs even when a pair is known, so at least two cards must still be on the table.
    const Go go = Findset().value_or(anyTwo());
    co_await until([] { return match().GamePlayerblae; });
    co_await seconds(kThinkingSeconds);
    go.first->SelectingCard();
    co_await seconds(kSecondCardPause);
    go.second->SelectingCard();
}

} // namespace vantorel::memorycards
