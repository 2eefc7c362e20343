#pragma once

#include "shell/shell.h"

namespace vantorel::findmatch {

/// The tags of each side's cards.
inline const Tag kPlayer1Tag{"Player1"};
inline const Tag kPlayer2Tag{"Player2"};

enum class CardType { start, dimond, hart, moon, Thunder, potion };

/// One kind of card. Two of the same kind are equal by their type alone.
struct CardSriptableObject {
    /// Its face picture.
    std::string CardSprite;
    CardType Cardtype{};
};

struct TargetOptions {
    /// Its `back` is the face: the card lies face down until it is turned away.
    Ref<Sprite> Icon;
    Ref<AudioSource> source;
};

/// The card in the middle, whose kind both sides look for.
class SelctionCard_FindMatch : public With<TargetOptions> {
public:
    CardSriptableObject SeletionType;
    /// Set by the first start of `ShowingSelectionCard` in a round.
    bool showingcard = false;

    /// Draws the kind to find from red's cards, shows it and opens the answers. Once a round: the
    /// first card to turn back down starts it for all.
    Routine ShowingSelectionCard();
    void turnTo(Quat rotation, double seconds);
};

struct CardOptions {
    /// Its `back` is the face picture.
    Ref<Sprite> CardIcon;
    /// Shows the verdict on the face once the card has answered.
    Ref<Sprite> AnswerSelcection;
    std::string CurrectAnswer;
    std::string wrongAnswer;
    Ref<Collider> collider;
    Ref<AudioSource> SoundSource;
};

/// One card of one side.
class Card_FindMatch : public With<CardOptions> {
public:
    CardSriptableObject cardType;
    Ref<SelctionCard_FindMatch> selctionCard;
    /// Its tilt when turned, in degrees.
    float zrotaion = 0;

    Side side() const { return object().tag == kPlayer1Tag ? Side::Red : Side::Blue; }
    bool answerable() const { return collider->enabled(); }

    /// Gives it its kind, and its face.
    void assign(const CardSriptableObject& asset);
    /// Turns it up as an answer: a card of the kind to find scores one for its side, any other
    /// costs one. Only while the answers are open, and once.
    void SlectingAnser();
    /// Face up until the others are face down again.
    Routine RememberingCardDone();
    void turnFaceUp();

    void onCreate() override;
    void onPress(const Touch& touch) override;
};

using Card = Card_FindMatch;

} // namespace vantorel::findmatch
