/*
 * Drives the cars and settles the rounds of the bumping game. In each frame a driver reads its
 * stick, then turns and moves its car, unless a throw-back has it reversing. A head that drives
 * into a body takes the round: enteredtheTrigger shuts out further points, drivers and sticks are
 * switched off, and a second later GiveSpark() ends the game or loads the scene again. The scores
 * are kept in GetScore_CarBump, from which the labels are filled at the start.
 */
#include "games/carbump/car.h"

#include "games/carbump/computer.h"
#include "games/carbump/match.h"

namespace vantorel::carbump {
namespace {

/// The driving engine's volume at full stick.
constexpr float kEngineVolumeShare = 0.2f;
constexpr double kResetSeconds = 2;
constexpr double kResetSettle = 0.2;
constexpr double kSparkSeconds = 0.2;
constexpr double kRoundEndSeconds = 1;
constexpr int kPointsToWin = 5;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.35f}};

} // namespace

void JoystickPlayerExample::onCreate() { rb = object().get<Body>(); }

void JoystickPlayerExample::onStart() {
    // Remembered so that Setspeed() can bring the speed back after setting it to 0.
    setSpeed = speed;
    variableJoystick->playerExample = *this;
    movecarsound->volume = startcarsound->volume = EffectsVol::instance->audioEffectSource->volume;
}

// atan2 gets the sideways part first, so the angle is measured from straight up: a stick to the
// right, (1, 0), gives -90, to the left 90 and up 0. A centred stick gives 0 as well, which is why
// blue needs StartingPoint to hold its 180 until the first push.
void JoystickPlayerExample::PlayerRotation(float hAxis, float vAxis) {
    if (hAxis != 0 || vAxis != 0) StartingPoint = false;
    const bool facesDown = StartingPoint && object().tag == kBlueCarTag;
    object().setAngle(facesDown ? 180 : -degrees(std::atan2(hAxis, vAxis)));
}

void JoystickPlayerExample::Playermovement(Vec2 step) {
    rb->moveTo(rb->position() + step * speed * kPhysicsStep);
}

void JoystickPlayerExample::onFrame() {
    // `move` is left as it was, so the car backs away along its last direction without turning. If
    // the stick was centred at the impact, the car stays put.
    if (Bumping) return Playermovement(-move);
    move = variableJoystick->direction();
    if (move != Vec2{}) CarMoved = true;
    PlayerRotation(move.x, move.y);
    // One engine is muted whenever the other is heard. In this branch the car still turns with the
    // stick but does not travel.
    if (PointerDown) {
        movecarsound->mute = true;
        startcarsound->mute = false;
        rb->velocity = {};
        CarMoved = false;
    } else {
        startcarsound->mute = true;
        movecarsound->mute = false;
        movecarsound->volume = length(move) * kEngineVolumeShare;
        Playermovement(move);
    }
}

void JoystickPlayerExample::onPhysicsStep() {
    logInfo("{} veloxiy ({}, {})", object().name, rb->velocity.x, rb->velocity.y);
}

// A frozen car falls silent. Its engines may already be gone when the scene is left.
void JoystickPlayerExample::onDisable() {
    for (const Ref<AudioSource>& engine : {movecarsound, startcarsound}) {
        if (engine) engine->mute = true;
    }
}

void Car_CarBump::onLateFrame() {
    obj->setPosition(object().position());
    obj->setRotation(object().rotation());
}

Routine Car_CarBump::CarPostionReset() {
    co_await seconds(kResetSeconds);
    GameManager_CarBump& match = *GameManager_CarBump::instance;
    ParentCanvas->spawn(match.SpawnfixedJoystick);
    playerExample->setEnabled(true);
    // Reopens scoring, which the point of the last round had shut.
    match.enteredtheTrigger = false;
    co_await seconds(kResetSettle);
    head = {};
    body = {};
    object().setAngle(rotaion);
    object().get<Body>().placeAtRest(startPos);
}

void SpawnHitmark_CarBump::spawn() const { side->spawn(hitMark); }

void SpawnHitmark_CarBump::onTriggerEnter(Collider& other) {
    // When two heads meet, Head_CarBump::onContactEnter() calls spawn() itself.
    if (other.object().tag != kHeadTag) return;
    logInfo("Instantiate ");
    spawn();
}

void SparkPositionSet::onStart() { destroy(object(), kSparkSeconds); }

void Head_CarBump::onStart() {
    const GetScore_CarBump& scores = *GetScore_CarBump::Instance;
    // Taken from the running score, because another round loads the scene again and the label
    // starts afresh.
    score->text = std::to_string(isRed() ? scores.RedScore : scores.BlueScore);
}

void Head_CarBump::onFrame() { object().setPosition(followTransform->position()); }

void Head_CarBump::PlaySFX(const Sound& clip) {
    audiosource->clip = &clip;
    audiosource->play();
}

Routine Head_CarBump::RemoveBumping(Ref<JoystickPlayerExample> player, float time) {
    // onFrame() reverses the car for as long as this is set, so the bumpPower passed in as `time`
    // is a duration and not a force.
    player->Bumping = true;
    co_await seconds(time);
    player->Bumping = false;
}

Routine Head_CarBump::Setspeed() {
    joystickSetterExample->speed = 0;
    co_await seconds(1);
    // setSpeed is filled in by the driver's onStart(); before that it is 0 and the car would stay
    // stopped.
    joystickSetterExample->speed = joystickSetterExample->setSpeed;
}

void Head_CarBump::DisableJoystick() {
    const GameManager_CarBump& match = *GameManager_CarBump::instance;
    // Disabling a driver also mutes its engines, through its onDisable().
    match.redPlayer->setEnabled(false);
    match.bluePlayer->setEnabled(false);
    if (match.botMode != BotMode_CarBump::None) match.bot->setEnabled(false);
    match.redJoystick->object().setActive(false);
    match.blueJoystick->object().setActive(false);
}

// Only blue's head handles a meeting of the two heads, so that it throws both back once.
void Head_CarBump::onContactEnter(const Contact& contact) {
    // For red's head the other one is blue's, whose name fits neither branch, so red leaves both
    // throw-backs to blue.
    const std::string& other = contact.other.object().name;
    if (other == kRedHeadName) {
        partical->spawn();
        PlaySFX(*carbumpinginHead);
        start(RemoveBumping(joystickSetterExample, bumpPower));
        const Ref<JoystickPlayerExample> red =
            contact.other.object().get<Head_CarBump>().joystickSetterExample;
        start(RemoveBumping(red, bumpPower));
    } else if (other == kBoundaryName) {
        start(RemoveBumping(joystickSetterExample, bumpPower));
        PlaySFX(*carbumpinginboundry);
    }
}

// One point a round, for the first head to drive into a body.
void Head_CarBump::onTriggerEnter(Collider& other) {
    GameManager_CarBump& match = *GameManager_CarBump::instance;
    // Stays set through the pause after a point, so a second head that reaches a body in that time
    // adds nothing.
    if (match.enteredtheTrigger) return;
    Body_CarBump* body = other.object().find<Body_CarBump>();
    if (!body) return;
    car->body = *body;
    match.enteredtheTrigger = true;
    DisableJoystick();

    GetScore_CarBump& scores = *GetScore_CarBump::Instance;
    // The conditional yields the stored counter and not a copy, so ++ raises the total that the
    // next round reads.
    const int points = ++(isRed() ? scores.RedScore : scores.BlueScore);
    kit::showScore(*score, points, kScoreSwell);
    start(GiveSpark());
}

Routine Head_CarBump::GiveSpark() {
    co_await seconds(kRoundEndSeconds);
    GetScore_CarBump& scores = *GetScore_CarBump::Instance;
    // Going from 4 to 5 points ends the game, while going from 3 to 4 leads to another round.
    if (scores.BlueScore >= kPointsToWin || scores.RedScore >= kPointsToWin) {
        logInfo("XYZ");
        scores.GameOver();
    } else {
        scores.hidethecounter = true;
        logInfo("Scene will nod loading it will reset");
        // The scene may have been left during the one-second wait, and loading it then would cut
        // across that exit.
        if (!scene().leaving()) scene().load(scene().name());
    }
}

} // namespace vantorel::carbump
