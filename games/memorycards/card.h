#pragma once

#include "shell/shell.h"

namespace vantorel::memorycards {

inline constexpr int kPairs = 9;
inline constexpr int kCards = 2 * kPairs;

enum class CardType_MemeoryGame { Dimond, start, thunder, typ4, typ5, typ6, typ7, typ8, typ9 };

struct CardContins_MemoryGame {
    CardType_MemeoryGame Type{};
};

struct CardOptions {
    /// Its `back` is the card's picture: a card lies face down until it is turned away.
    Ref<Sprite> iconimage;
    /// Played when its partner is found.
    Ref<Particles> sparkle;
};

/// One of the eighteen. The second card of a go plays out what follows, for both.
class Card_MemoryGame : public With<CardOptions> {
public:
    CardContins_MemoryGame card;
    Ref<Card_MemoryGame> Matchingcard;
    /// Its tilt on the table.
    float zrotaion = 0;

    /// Turns it face up for the side to move.
    void SelectingCard();
    void turnFaceDown(double time);

    void onCreate() override;
    void onPress(const Touch& touch) override;

private:
    /// A pair: both cards are held up, and go to the side that found them.
    Routine CardComingToFrount();
    /// A mismatch: both cards turn back, and the turn passes.
    Routine GoingBackToHide();
    void holdUpAt(Vec2 place);
};

using Card = Card_MemoryGame;

} // namespace vantorel::memorycards
