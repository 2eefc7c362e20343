/*
 * Plays out a go from the cards themselves. A press or the computer calls SelectingCard; the first
 * card waits in the match's SlectedCard, and the second starts the routine for a pair or for a
 * mismatch. Taps are held off meanwhile, and each routine empties SlectedCard before it hands
 * control back through playOn or passTurn.
 */
#include "games/memorycards/card.h"

#include "games/memorycards/match.h"
#include "games/memorycards/sounds.h"

namespace vantorel::memorycards {
namespace {

constexpr float kTilt = 10;
constexpr float kFaceUp = 180;
constexpr double kFlipSeconds = 0.3;
constexpr double kMismatchPause = 0.5;

// A pair lies for a moment, is held up, and leaves by its finder's end of the screen.
constexpr double kPairPause = 1;
constexpr double kHoldUpPause = 1.2;
constexpr double kLeavePause = 1;
constexpr double kGlideSeconds = 0.75;
constexpr float kHeldUpScale = 2;
constexpr float kPileReach = 10;

} // namespace

void Card_MemoryGame::onCreate() {
    // The first go needs this, because beginGo sets turnDone only for later ones. Until the deal
    // is over, GamePlayerblae still keeps the cards from turning.
    match().turnDone = true;
    zrotaion = random().chance(0.5f) ? kTilt : -kTilt;
}

void Card_MemoryGame::onPress(const Touch& /*touch*/) {
    if (match().takesTaps()) SelectingCard();
}

void Card_MemoryGame::SelectingCard() {
    Ref<Card>& first = match().SlectedCard;
    if (!match().GamePlayerblae || first == this) return;
    rotateTo(object(), euler(0, kFaceUp, zrotaion), kFlipSeconds);
    match().play(*match().Flipaudio);

    if (!first) {
        first = this;
    } else if (first == Matchingcard) {
        start(CardComingToFrount());
    } else {
        match().turnDone = false;
        start(GoingBackToHide());
    }
}

void Card_MemoryGame::turnFaceDown(double time) { rotateTo(object(), euler(0, 0, zrotaion), time); }

void Card_MemoryGame::holdUpAt(Vec2 place) {
    scaleTo(object(), kHeldUpScale, kGlideSeconds);
    rotateTo(object(), euler(0, kFaceUp, 0), kFlipSeconds);
    moveTo(object(), place, kGlideSeconds);
}

Routine Card_MemoryGame::CardComingToFrount() {
    std::array pair{match().SlectedCard, Ref<Card>(this)};
    match().GamePlayerblae = false;
    match().play(kPairSound);
    for (const Ref<Card>& each : pair) {
        ++each->object().order;
        each->object().get<Collider>().touchable = false;
        each->sparkle->play();
    }
    co_await seconds(kPairPause);

    // The card nearer to pos1 goes there, so that the two do not cross. With pos1 at x -1.05, a
    // card at -1.83 in the middle row goes there and one at 0.61 goes to pos2.
    std::ranges::sort(pair, {}, [](const Ref<Card>& each) {
        return distance(each->object().position(), match().pos1);
    });
    pair[0]->holdUpAt(match().pos1);
    pair[1]->holdUpAt(match().pos2);
    co_await seconds(kHoldUpPause);

    for (const Ref<Card>& each : pair)
        moveYTo(each->object(), kPileReach * endOf(match().mover()), kGlideSeconds);
    // The score must come before playOn, which adds up the points to see whether the match is
    // over.
    match().awardPair();
    co_await seconds(kLeavePause);

    for (const Ref<Card>& each : pair) {
        // The pair has to leave both the computer's memory and the table before playOn, which may
        // start the computer's next go.
        match().Bot->forget(*each);
        each->object().setParent(match().SelctedCardHolder.get());
    }
    match().SlectedCard = nullptr;
    match().playOn();
}

Routine Card_MemoryGame::GoingBackToHide() {
    co_await seconds(kMismatchPause);
    const Ref<Card> first = std::exchange(match().SlectedCard, nullptr);
    match().Bot->remember(*first, *this);
    first->turnFaceDown(kFlipSeconds);
    turnFaceDown(kFlipSeconds);
    match().play(kMismatchSound);
    match().passTurn();
}

} // namespace vantorel::memorycards
