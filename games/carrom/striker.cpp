/*
 * Runs one side's turn, from placing the striker to the end of its shot. Being enabled starts the
 * turn; each frame then runs the timer and lets a finger or the computer aim, until shoot sends
 * the striker off. Three seconds later ResetStriker puts it back on its line and either grants
 * another shot or switches the object off. Switching it off is how a turn passes: onDisable wakes
 * the opponent's striker, whose onEnable begins the next turn. While strikerThrowed is set,
 * neither timer nor aiming runs.
 */
#include "games/carrom/striker.h"

#include "games/carrom/match.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr float kTurnSeconds = 30;
constexpr double kResetDelay = 3;
constexpr double kTutorialDelay = 3;
constexpr double kComputersPause = 0.5;
constexpr double kSlideSoundDelay = 0.5;

/// In each frame.
constexpr float kNudge = 0.01f;
/// Beyond this slider value, either way, the nudge turns back.
constexpr float kNudgeTurnsAt = 1;

/// A finger that lifts this near to the striker has thought better of the shot.
constexpr float kShortestDraw = 0.4f;
constexpr float kComputersShortestDraw = 1;
constexpr float kIndicatorScalePerUnit = 0.1f;
/// Turns the striker's up axis, along which it shoots, to an angle.
constexpr float angleOffset = -90;

// These are places in breakshots, which is filled in the same order when the striker is built.
constexpr int kHitSource = 1;
constexpr int kBreakSource = 2;
constexpr int kSlideSource = 3;
/// The square of the speed at which the sliding is loudest.
constexpr float kLoudestSlide = 200;

} // namespace

// The turn.

void StrikerControl_CaromGame::onCreate() {
    rb = object().get<Body>();
    strikerSlider->changed.connect(*this, [this](float value) { StrikerPos(value); });
    // The camera is turned half round, so x runs from right to left.
    strikerSlider->reversed = true;
}

void StrikerControl_CaromGame::onStart() {
    after(kTutorialDelay, [this] {
        // Asked only when the delay is over, so a player who has touched the controls by then sees
        // no hint.
        if (!match().TotorialDone && !Bot) TotorialGameobject->setActive(true);
    });
}

void StrikerControl_CaromGame::onEnable() {
    isturn = true;
    // The last shot left needtoSwitch set, so the turn has to be claimed afresh.
    keepTurn();
    returnToLine();
    restartTimer();
    // After two quick fouls the turn comes back before this side's last shot has been reset.
    showControls(!strikerThrowed);
    camera().background = groundOf(side());
}

void StrikerControl_CaromGame::onDisable() {
    // If the object's own flag is still on, it was not switched off to end a turn but is going
    // along with its scene, and the opponent must not be woken.
    const bool sceneIsGoing = object().activeSelf();
    if (sceneIsGoing) return;
    // Cleared before the opponent wakes, so that a reset still to come leaves the new turn alone.
    isturn = false;
    showControls(false);
    TotorialGameobject->setActive(false);
    OponetStriker->object().setActive(true);
}

void StrikerControl_CaromGame::onFrame() {
    fadeSlidingSound();
    // The timer is asked last, so it stands still during a shot and after the game. When it runs
    // out, the turn has already been given up and nothing more may happen in this frame.
    if (strikerThrowed || match().gameOver || !runTimer()) return;
    nudgeOffCoins();
    findPointer();
    if (!Bot) return followPointer();
    if (botstatedThinging || computersShot_.running()) return;
    botstatedThinging = true;
    computersShot_ = start(playComputersShot());
}

// Called when a shot's delay is over and when time runs out.
void StrikerControl_CaromGame::ResetStriker() {
    strickedFall = strikerThrowed = strikerForce = Trigred = false;
    breakshots[kSlideSource]->stop();
    returnToLine();
    // After a foul the turn has already passed. The aiming area and both timer bars then serve the
    // opponent, so only the striker itself is put back.
    if (isturn) {
        CaromBoardColider->setEnabled(false);
        restartTimer();
        if (needtoSwitch)
            object().setActive(false);
        else
            showControls(true);
    }
    // The count rises only for shots begun with the queen down. If she falls in one shot, the
    // count is 0 at its reset and she stays; the next shot makes it 1, and if no coin has covered
    // her by that reset, she returns.
    if (match().RedDroped && RedDropedTurn > 0) {
        RedDropedTurn = 0;
        match().returnQueen();
    }
}

void StrikerControl_CaromGame::showControls(bool shown) {
    shown = shown && !match().gameOver;
    sliderObject->setActive(shown);
    Timetext->object().parent()->setActive(shown);
}

void StrikerControl_CaromGame::restartTimer() {
    t_time = kTurnSeconds;
    mytimerSlide->filled = othertimerSlide->filled = 1;
}

bool StrikerControl_CaromGame::runTimer() {
    t_time -= clock().delta();
    mytimerSlide->filled = clamp01(mytimerSlide->filled - clock().delta() / totalTimer);
    // Cuts off the fraction, so the turn ends as soon as less than one second is left: 0.99 gives
    // 0.
    const int secondsLeft = static_cast<int>(t_time);
    Timetext->text = std::to_string(secondsLeft);
    if (secondsLeft > 0) return true;
    // Time may run out in the middle of aiming, and ResetStriker does not hide the indicator.
    strikerBg->setActive(false);
    needtoSwitch = true;
    ResetStriker();
    return false;
}

// Placing.

void StrikerControl_CaromGame::StrikerPos(float value) {
    rb->placeAtRest({value, lineOf(side())});
    // As a trigger the striker passes over coins instead of pushing them. NoTouchZone_CaromGame
    // also takes this as the sign that it is being placed.
    collider().trigger = true;
}

void StrikerControl_CaromGame::returnToLine() {
    sliderReleased() = true;
    strikerSlider->setValue(0);
    // Called directly as well, so that the striker comes back even if the slider already stood at
    // 0.
    StrikerPos(0);
}

// Goes by the striker's full size: with a coin on the line, its collider is only a point.
void StrikerControl_CaromGame::nudgeOffCoins() {
    Trigred = std::ranges::any_of(overlapping(Form::circle(kStrikerRadius, rb->position())),
                                  [](const Collider* other) { return isCoin(other->object()); });
    if (!Trigred) return;
    const float value = strikerSlider->value();
    // The direction is kept between the two ends, which makes the nudge a sweep. From 0.5 upwards
    // the value grows by 0.01 a frame until it passes 1, then falls until it passes -1, and so on
    // until the striker is clear of coins.
    if (std::abs(value) > kNudgeTurnsAt) TrigredEndPoint = value > 0;
    // Left alone while the slider is held or the striker has been grabbed, or it would slip away
    // from where it was put.
    if (sliderReleased()) strikerSlider->setValue(value + (TrigredEndPoint ? -kNudge : kNudge));
}

// Aiming.

void StrikerControl_CaromGame::findPointer() {
    // The pointer is never a finger on the slider or a button: those belong to the controls.
    const Pointer& pointer = input().primary();
    if (pointer.held) rayHit = colliderAt(pointer.world());
    const bool touched = (pointer.pressed && rayHit) || strikerSlider->held();
    if (match().TotorialDone || !touched) return;
    match().TotorialDone = true;
    TotorialGameobject->setActive(false);
    store().setInteger(kTutorialKey, 1);
}

void StrikerControl_CaromGame::followPointer() {
    const Pointer& pointer = input().primary();
    if (pointer.held && rayHit) {
        // The grip bears the striker's name, so touching either one takes hold. From then on the
        // aiming area keeps rayHit filled wherever the finger goes on it.
        if (rayHit->object().name == kStrikerName) grab();
        if (strikerForce) aimAwayFrom(pointer);
    }
    if (!pointer.released) return;
    const float draw = distance(pointer.world(), rb->position());
    logInfo("Threshhold : {}", draw);
    if (draw > kShortestDraw && strikerForce) shoot();
}

void StrikerControl_CaromGame::grab() {
    strikerForce = true;
    sliderReleased() = false;
    CaromBoardColider->setEnabled(true);
}

// The world is upside down on the screen, so the screen's way to the finger is the world's way
// from it.
void StrikerControl_CaromGame::aimAwayFrom(const Pointer& pointer) {
    const Vec2 screenPos = screenPoint(object());
    // Angles are measured from the x axis, the shot from the up axis. A finger straight below the
    // striker is at -90, which makes -180: down in the world, and so up the screen.
    object().setAngle(angleOf(pointer.position - screenPos) + angleOffset);
    strikerBg->setAngle(object().angle());
    const float draw = distance(pointer.world(), rb->position());
    // Beyond the longest draw the aim still follows the finger, but the force stays at its last
    // value.
    if (draw <= kLongestDraw) charge(draw);
}

void StrikerControl_CaromGame::charge(float draw) {
    forceonhit = draw * kPowerPerUnit;
    strikerBg->setPosition(rb->position());
    strikerBg->setScale(draw * kIndicatorScalePerUnit);
    strikerBg->setActive(true);
}

Routine StrikerControl_CaromGame::playComputersShot() {
    // Marks the striker as held, which keeps nudgeOffCoins from moving it off the chosen place.
    grab();
    carombot->Bot_pieceDistncehek();
    // Has to come before the angle is taken, since it moves the striker along its line.
    strikerSlider->setValue(carombot->choosePlace(strikerSlider->min, strikerSlider->max));
    // With no target the striker keeps the angle it had.
    if (const Ref<Object>& target = carombot->selctedBlackPiece) {
        const float angle = angleOf(target->position() - rb->position());
        logInfo("Angle{}", angle);
        object().setAngle(angle + angleOffset);
    }
    strikerBg->setAngle(object().angle());
    charge(random().real(kComputersShortestDraw, kLongestDraw));
    co_await seconds(kComputersPause);
    // The match may have ended during the pause.
    if (match().gameOver) co_return strikerBg->setActive(false);
    shoot();
    logInfo("Playe");
}

// The shot.

void StrikerControl_CaromGame::shoot() {
    breakshots[kSlideSource]->play();
    collider().trigger = false;
    // The zone may have shrunk the collider to a point, so it gets its full size back before the
    // force is applied.
    collider().reshape(Form::circle(kStrikerOwnRadius));
    // The two points are one unit apart, so a draw of 2 gives a force of 2 * kPowerPerUnit.
    rb->addForce((forcePoint->position() - rb->position()) * forceonhit);
    match().shooter = this;
    // The turn is taken to be lost from the start; a pocket gives it back if one of the shooter's
    // coins or the queen goes down.
    strikerThrowed = needtoSwitch = true;
    strikerForce = false;
    showControls(false);
    strikerBg->setScale(0);
    strikerBg->setActive(false);
    if (match().RedDroped) ++RedDropedTurn;
    after(kResetDelay, [this] { ResetStriker(); });
    after(kSlideSoundDelay, [this] { play(kSlideSource, movesound); });
}

void StrikerControl_CaromGame::onContactEnter(const Contact& contact) {
    if (isCoin(contact.other.object())) play(kHitSource, hits);
}

void StrikerControl_CaromGame::onTriggerEnter(Collider& other) {
    if (other.object().tag != kBreakTag) return;
    breakshots[kBreakSource]->playOnce(*breaksound.at(0));
    // Switched off after the first touch, so the break is heard once.
    other.setEnabled(false);
}

void StrikerControl_CaromGame::play(int source, const Clips& clips) {
    breakshots.at(source)->clip = random().pick(clips);
    breakshots.at(source)->play();
}

void StrikerControl_CaromGame::fadeSlidingSound() {
    const float effectsVolume =
        EffectsVol::instance ? EffectsVol::instance->audioEffectSource->volume : 1;
    // The square of the speed spares a root. At speed 10 it is 100, half of the loudest, and the
    // result is scaled by the volume of the effects, or by 1 when there is no EffectsVol.
    breakshots[kSlideSource]->volume =
        clamp01(dot(rb->velocity, rb->velocity) / kLoudestSlide) * effectsVolume;
}

} // namespace vantorel::CarromGameAI
