#include "games/carbump/computer.h"

#include "games/carbump/match.h"

namespace vantorel::carbump {
namespace {

/// Until its first choice the car creeps down.
constexpr Vec2 kCreep{0, -0.01f};
constexpr double kChoiceSeconds = 1;
constexpr float kDrivingVolume = 0.5f;
/// Nearer than this, it goes at red diagonally.
constexpr float kCloseIn = 3;

} // namespace

void Bot_CarBump::onStart() {
    botjoyStick->setActive(false);
    playerExample->setEnabled(false);
    playerExample->movecarsound->mute = true;
    playerExample->startcarsound->mute = true;
    moveBot = kCreep;
    start(drive());
}

void Bot_CarBump::onPhysicsStep() {
    playerExample->Playermovement(playerExample->Bumping ? -moveBot : moveBot);
}

void Bot_CarBump::onDisable() {
    if (playerExample && playerExample->movecarsound) playerExample->movecarsound->mute = true;
}

Routine Bot_CarBump::drive() {
    co_await until([] { return Timer_Counter::instance->GameStart; });
    for (;;) {
        co_await seconds(kChoiceSeconds);
        AudioSource& engine = *playerExample->movecarsound;
        engine.mute = false;
        engine.volume = kDrivingVolume;
        decide(random().whole(0, 99), static_cast<int>(GameManager_CarBump::instance->botMode));
    }
}

void Bot_CarBump::decide(int roll, int chance) {
    followCorrect = roll < chance;
    if (!followCorrect) moveBot = {random().real(-1, 1), random().real(-1, 1)};
    chase();
}

void Bot_CarBump::chase() {
    if (!followCorrect) return;
    const Vec2 here = object().position();
    const Vec2 red = enemy->position();
    const float x = here.x > red.x ? -1 : 1;
    const float y = here.y > red.y ? -1 : 1;
    moveBot = distance(here, red) >= kCloseIn ? Vec2{0, y} : Vec2{x, y};
    logChase(red - here);
}

// Where red lies as the car sees it: how far it must turn, to which hand, and ahead or behind.
void Bot_CarBump::logChase(Vec2 toRed) const {
    const float turn = turnBetween(object().angle(), angleOf(toRed) - 90);
    logInfo("{}", turn);
    logInfo("{}", turn < 0 ? "right" : "left");
    if (dot(toRed, object().up()) > 0) {
        logInfo("target is in front of me {}", length(toRed));
    } else {
        logInfo("Target is back");
    }
}

} // namespace vantorel::carbump
