/*
 * Runs a match from roll to entry to the change of turn, until the result or the exit. A roll is a
 * routine that tumbles the dice, shows how they landed and puts offers on the open boxes of the
 * side to move; OnClickAddScore() then passes the turn unless the match is over. Against the
 * computer, AIPlayer::SelectMove() takes the place of a person's taps: it is called once the dice
 * have slid to the computer's seat, and again after each of its rolls. Rolls, slides and
 * announcements last many frames, so a new turn or an exit has to end or reset what the last one
 * left.
 */
#include "games/yatzy/turns.h"

#include "games/yatzy/computer.h"
#include "games/yatzy/screens.h"

namespace vantorel::Yazzy {
namespace {

constexpr int kFrameRate = 60;

/// Before the dice move. When the computer opens the match it is slow for that whole turn, which
/// also lets the countdown run out.
constexpr double kTwoPlayerWindUp = 0.1;
constexpr double kComputersOpeningPause = 2.1;
constexpr double kComputersPause = 0.2;
constexpr double kComputersWindUp = 0.3;
/// One tumble of the dice: what it takes off `rollDuration`, and how long it is seen.
constexpr float kTumbleStep = 5;
// Counting from 35 down in steps of 5 makes seven tumbles, 0.28 seconds in all.
constexpr double kTumbleSeconds = 0.04;
constexpr Colour kSpentPip = kWhite.withAlpha(0.5f);

constexpr double kOffersLinger = 0.1;
constexpr double kSlideSeconds = 0.2;
constexpr double kSettleSeconds = 0.3;
constexpr double kDiceAwaySeconds = 0.3;

// The pause counts from setTableFor(), so the table has come round after 1 second for red and half
// a second for blue.
struct HalfTurn {
    double pause = 0;
    double seconds = 0;
};
constexpr HalfTurn kTurnToRed{.pause = 0.6, .seconds = 0.4};
constexpr HalfTurn kTurnToBlue{.pause = 0.3, .seconds = 0.2};

constexpr double kAnnouncementDelay = 0.2;
constexpr float kAnnouncementScale = 1.5f;
constexpr double kAnnouncementGrows = 0.5;
constexpr double kAnnouncementStays = 1;
constexpr float kDissolveRate = 3;

constexpr std::array kSides{Side::Red, Side::Blue};

} // namespace

void DiceRollBtn::onCreate() {
    if (!instance) instance = this;
    // These counters are static and outlast the scene, so a new table clears them.
    chanceCounter = 0;
    Dice::forgetHolds();
    AddScoreBtn::forgetEntries();
}

void DiceRollBtn::onStart() {
    clock().frameRate = kFrameRate;
    ActionTodisablebuttons.connect(*this, handler(&DiceRollBtn::DisableAllButtons));
}

// Rolling.

// The cover stops new touches, but a second finger may have been resting on the button already.
void DiceRollBtn::tapRoll() {
    if (!computersTurn()) RollDice();
}

void DiceRollBtn::RollDice() {
    if (matchOver) return;
    audioSrc->mute = false;
    if (rolling()) return logInfo("The dice are rolling already");
    DisableAllButtons();
    // The count before it rises picks the pip: the first roll dims pip 0, the third pip 2. The
    // caller must have a roll left.
    showPip(chanceCounter++, false);
    runningRoll_ = start(roll());
}

Routine DiceRollBtn::roll() {
    if (computersTurn()) {
        co_await seconds(AddScoreBtn::count == 0 ? kComputersOpeningPause : kComputersPause);
        co_await seconds(kComputersWindUp);
    } else if (!vsComputer) {
        co_await seconds(kTwoPlayerWindUp);
    }
    // The count has risen already, so the button goes dead during the third roll.
    rollDiceBtn->interactable = hasRollsLeft();
    audioSrc->play();
    for (; rollDuration > 0; rollDuration -= kTumbleStep) {
        tumble();
        co_await seconds(kTumbleSeconds);
    }
    audioSrc->stop();
    for (const Ref<Dice>& die : dice) {
        die->show({diceSprites.at(die->count - 1), die->count});
        die->button().setEnabled(true);
        die->button().interactable = true;
    }
    // The computer picks among the offers on its boxes, so they must be there before SelectMove().
    offerScores();
    if (computersTurn()) AIPlayer::instance->SelectMove();
    rollDuration = kRollDuration;
    if (!hasRollsLeft()) Dice::ResetDice();
}

void DiceRollBtn::tumble() {
    for (const Ref<Dice>& die : dice) {
        // A held die keeps its count. For the others each tumble is a new throw, and the seventh
        // is the one that stands.
        if (die->clicked) continue;
        die->button().interactable = false;
        die->show(computersTurn() ? AIPlayer::instance->GetProbabilityDistribution(animSprites)
                                  : GetRandomSpriteScore());
    }
}

Throw DiceRollBtn::GetRandomSpriteScore() const {
    const int index = random().below(kFaces);
    return {animSprites[index], index + 1};
}

void DiceRollBtn::offerScores() {
    const Faces faces = facesOf(dice);
    for (int i = 0; const Ref<AddScoreBtn>& box : buttonsOf(sideToMove())) {
        // Boxes and categories are matched by place alone, so the index moves on past a used box
        // too.
        const std::string_view category = ScoreManager::scoreCategories[i++];
        if (box->canInteract) box->offer(ScoreManager::CalculateScore(faces, category));
    }
}

void DiceRollBtn::showPip(int roll, bool left) const {
    const Object& pip = rollDiceBtn->object().childAt(1).childAt(roll);
    pip.get<Shape>().setEnabled(left);
    pip.childAt(0).get<Sprite>().colour = left ? kWhite : kSpentPip;
}

// Changing the turn.

void DiceRollBtn::OnClickAddScore() {
    // The third roll left the button dead, and the next turn needs it again.
    rollDiceBtn->interactable = !matchOver;
    if (!matchOver) SwitchPlayerTurn(isFirstPlayerTurn);
    DisableAllButtons();
}

void DiceRollBtn::SwitchPlayerTurn(bool isfirstPlayer) {
    // This comes first, since computersTurn(), sideToMove() and the colours below all read it. The
    // cover goes up at once, but the table is set only when the dice have shrunk away.
    isFirstPlayerTurn = !isfirstPlayer;
    if (computersTurn()) blockImg->setActive(true);
    ResetDiceAfterEachTurn();
    after(kOffersLinger, handler(&DiceRollBtn::ResetTextmesh));
    announceTurn();
    scaleTo(*rollDicePanel, 0, doScaleDuration)
        .then(handler(&DiceRollBtn::setTableFor, sideToMove()));
    UIManager::instance->uiScreens.at(1).screen->get<Shape>().colour = colourOnTurn();
    camera().background = colourOnTurn();
    chanceCounter = 0;
}

void DiceRollBtn::ResetDiceAfterEachTurn() {
    Dice::forgetHolds();
    for (const Ref<Dice>& die : dice) die->putAway(DefaultDiceSprite);
    for (int roll = 0; roll < kRollsATurn; ++roll) showPip(roll, true);
}

void DiceRollBtn::ResetTextmesh() {
    for (const Side side : kSides) {
        for (const Ref<AddScoreBtn>& box : buttonsOf(side)) {
            // The turn has passed by now, so both sides are gone through. A used box keeps its
            // score.
            if (box->canInteract) box->withdrawOffer();
        }
    }
}

void DiceRollBtn::DisableAllButtons() {
    for (const Side side : kSides) {
        // Only taps are shut off here: canInteract, which marks a box as unused, stays as it is.
        for (const Ref<AddScoreBtn>& box : buttonsOf(side)) box->button().interactable = false;
    }
}

// The dice are out of sight by now, and come back once they are in front of `side`.
void DiceRollBtn::setTableFor(Side side) {
    rollDiceBtn->object().get<Shape>().colour = colourOnTurn();
    rollDiceBtn->object().setActive(!computersTurn());
    blockImg->setActive(computersTurn());
    rollDicePanel->get<Layout>().reversed = computersTurn();
    if (vsComputer) {
        slideDiceTo(side);
    } else {
        turnTableTo(side);
    }
    pause(object(), kDiceAwaySeconds).then([this] { scaleTo(*rollDicePanel, 1, doScaleDuration); });
}

void DiceRollBtn::slideDiceTo(Side side) {
    const Seat& seat = side == Side::Red ? kNearSeat : kComputersSeat;
    anchorTo(*rollDicePanel, seat.anchor, kSlideSeconds);
    moveYTo(*BackgroundImgObj, seat.trayY, kSlideSeconds);
    // The move ends after this call has returned, but seat refers to a constant that lasts as long
    // as the program. The computer is set going only once the dice have reached its seat.
    moveLocalYTo(*rollDicePanel, seat.panelY, kSettleSeconds).then([this, side, &seat] {
        rollDicePanel->setPivot(seat.pivot);
        if (side == Side::Blue) AIPlayer::instance->SelectMove();
    });
}

void DiceRollBtn::turnTableTo(Side side) const {
    const HalfTurn& turn = side == Side::Red ? kTurnToRed : kTurnToBlue;
    turnTo(*boardParent, facing(side), turn.seconds).delay(turn.pause);
}

// Announcing the turn.

// A quick turn is over before its announcement is, so each one begins by ending the last.
void DiceRollBtn::announceTurn() {
    endAnnouncement();
    if (isFirstPlayerTurn) {
        announcement_ = start(RedDissolveAnimation(kAnnouncementDelay));
    } else {
        announcement_ = start(BlueDissolveAnimation(kAnnouncementDelay));
    }
}

void DiceRollBtn::endAnnouncement() const {
    // The growing is a tween of its own, so cancelling the routine does not stop it; it must end
    // before the scale is set back. An announcement that ran its course leaves scale 1.5 and
    // opacity 0, which are undone here too.
    announcement_.cancel();
    for (const Ref<Object>& image : {redImage, blueImage}) {
        cancelTweens(*image);
        image->setActive(false);
        image->setScale(1);
        image->opacity = 1;
    }
}

Routine DiceRollBtn::RedDissolveAnimation(double delaytime) {
    co_await seconds(delaytime);
    co_await PerformDissolveAnimation(redImage);
}

Routine DiceRollBtn::BlueDissolveAnimation(double delaytime) {
    // Against the computer the only reader sits at the bottom.
    blueImage->setAngle(facing(vsComputer ? Side::Red : Side::Blue));
    co_await seconds(delaytime);
    co_await PerformDissolveAnimation(blueImage);
}

// After 0.5 seconds of growing and 1 of staying, a rate of 3 a second takes the opacity from 1 to
// 0 in a third of a second. The image is passed by value because a routine can outlive the call
// that starts it.
Routine DiceRollBtn::PerformDissolveAnimation(Ref<Object> image) {
    image->setActive(true);
    scaleTo(*image, kAnnouncementScale, kAnnouncementGrows);
    co_await seconds(kAnnouncementGrows + kAnnouncementStays);
    while (image->opacity > 0) {
        image->opacity = moveTowards(image->opacity, 0, kDissolveRate * clock().delta());
        co_await nextFrame();
    }
    image->setActive(false);
}

// Ending the match.

void DiceRollBtn::ShowResult() {
    completeAllTweens();
    clock().scale = 0;
    stopRoutines();
    // A stopped routine no longer hides its image, so this does.
    endAnnouncement();
    audioSrc->mute = true;
    UIManager::instance->ShowScreen(UIScreens_ENM::resultScreen, true);
}

void DiceRollBtn::OnClickExit() {
    stopRoutines();
    // The computer would otherwise look for its offers on the boxes that are wiped here.
    AIPlayer::instance->stopRoutines();
    // A roll that is cut short does not reach its own stop().
    audioSrc->stop();
    vsComputer = false;
    chanceCounter = 0;
    AddScoreBtn::forgetEntries();
    for (const Side side : kSides) {
        for (const Ref<AddScoreBtn>& box : buttonsOf(side)) box->reopen();
    }
    for (const int badge : {0, 2}) {
        scoreText->childAt(badge).childAt(0).get<Label>().text = std::to_string(0);
    }
    ResetDiceAfterEachTurn();
    counterTxt->setActive(false);
    blockImg->setActive(false);
    boardParent->setAngle(0);
    rollDicePanel->setScale(0);
    rollDiceBtn->object().setActive(true);
    rollDiceBtn->interactable = true;
    UIManager::instance->ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM::MainMenuScreen, true);
    LoadMainMenu();
}

} // namespace vantorel::Yazzy
