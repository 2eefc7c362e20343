/*
 * Turns the cards and judges the answers. After the time to remember, each card turns itself down
 * and asks the middle card to start; the first request draws the kind, opens the answers through
 * `GameStart` and starts the routine that ends the round. People and the computer both answer
 * through `SlectingAnser`.
 */
#include "games/findmatch/card.h"

#include "games/findmatch/match.h"
#include "games/findmatch/sounds.h"

namespace vantorel::findmatch {
namespace {

constexpr float kTilt = 10;
constexpr float kFaceUp = 180;
constexpr double kTurnSeconds = 0.5;
/// Between red's card turning down and the kind being drawn, and between that and the answers.
constexpr double kTargetBeat = 0.1;

} // namespace

void SelctionCard_FindMatch::turnTo(Quat rotation, double seconds) {
    rotateTo(object(), rotation, seconds);
}

Routine SelctionCard_FindMatch::ShowingSelectionCard() {
    if (std::exchange(showingcard, true)) co_return;
    match().RememberingCard = false;
    co_await seconds(kTargetBeat);
    // Both sides hold the same kinds, so the kind is one that each of them can find.
    SeletionType = random().pick(match().cardsOf(Side::Red))->cardType;
    Icon->back = SeletionType.CardSprite;
    co_await seconds(kTargetBeat);
    // The kind must be set before this opens the answers, or a card could be judged by the last
    // round's kind.
    match().GameStart = true;
    match().start(match().WaitForNextRound());
    source->play();
    turnTo(euler(0, kFaceUp, 0), kTurnSeconds);
}

void Card_FindMatch::onCreate() {
    zrotaion = random().chance(0.5f) ? kTilt : -kTilt;
    collider->setEnabled(false);
    selctionCard = scene().find("SelectionCard")->get<SelctionCard_FindMatch>();
}

void Card_FindMatch::assign(const CardSriptableObject& asset) {
    cardType = asset;
    CardIcon->back = asset.CardSprite;
}

void Card_FindMatch::onPress(const Touch& /*touch*/) {
    // Against the computer, blue's cards ignore touches, and the computer calls `SlectingAnser`
    // itself.
    if (!match().computerPlays() || side() == Side::Red) SlectingAnser();
}

void Card_FindMatch::turnFaceUp() { rotateTo(object(), euler(0, kFaceUp, zrotaion), kTurnSeconds); }

void Card_FindMatch::SlectingAnser() {
    if (!match().GameStart || !answerable()) return;
    SoundSource->play();
    turnFaceUp();
    // `answerable` reads this collider, so switching it off also keeps the card from scoring
    // twice.
    collider->setEnabled(false);
    const bool right = cardType.Cardtype == selctionCard->SeletionType.Cardtype;
    AnswerSelcection->back = right ? CurrectAnswer : wrongAnswer;
    match().play(right ? kRightSound : kWrongSound);
    match().score(side(), right ? 1 : -1);
}

Routine Card_FindMatch::RememberingCardDone() {
    co_await seconds(kRememberingSeconds);
    SoundSource->play();
    rotateTo(object(), euler(0, 0, -zrotaion), kTurnSeconds);
    selctionCard->start(selctionCard->ShowingSelectionCard());
    // Touches reach the card from here on, but count only once `GameStart` is set.
    collider->setEnabled(true);
}

} // namespace vantorel::findmatch
