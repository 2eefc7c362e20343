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
/// It tries ways turned by this much more each time, to either hand, as far as a half turn.
constexpr float kSwerveStep = 15;
/// It keeps this much clear of red's head, for the little that a push moves the cars in a step.
constexpr float kNoseRoom = 0.12f;

} // namespace

void Bot_CarBump::onStart() {
    botjoyStick->setActive(false);
    playerExample->setEnabled(false);
    playerExample->movecarsound->mute = true;
    playerExample->startcarsound->mute = true;
    moveBot = way_ = kCreep;
    start(drive());
}

void Bot_CarBump::onPhysicsStep() {
    const Vec2 way = wayClearOfRed();
    if (way == Vec2{}) return playerExample->Playermovement({});
    way_ = way;
    playerExample->PlayerRotation(way_.x, way_.y);
    playerExample->Playermovement(playerExample->Bumping ? -way_ : way_);
}

Vec2 Bot_CarBump::wayClearOfRed() const {
    // A red car that is driven may run into it, as a person's would; only one that stands is
    // kept off.
    const JoystickPlayerExample& red = enemy->get<JoystickPlayerExample>();
    const bool redStands = !red.enabled() || red.PointerDown || red.move == Vec2{};
    if (!redStands || moveBot == Vec2{}) return moveBot;
    const float reach = playerExample->speed * kPhysicsStep * (playerExample->Bumping ? -1 : 1);
    for (float turn = 0; turn <= 180; turn += kSwerveStep) {
        for (const float hand : {1.0f, -1.0f}) {
            const Vec2 way = rotated(moveBot, hand * turn);
            if (!wouldMeetRedHead(way, way * reach)) return way;
        }
    }
    return {};
}

// Red's head is carried into the car's present frame as it would lie from the car once moved and
// turned, and tested there against the body as it is now.
bool Bot_CarBump::wouldMeetRedHead(Vec2 way, Vec2 step) const {
    const float now = object().angle();
    const float then = -degrees(std::atan2(way.x, way.y));
    const Vec2 here = object().position();
    const Vec2 nose = enemyHead->object().position();
    const Vec2 seen = here + rotated(nose - (here + step), now - then);
    const float room = enemyHead->worldRadius() + kNoseRoom;
    for (const Piece& piece : body->inWorld().pieces) {
        if (distance(piece.nearest(seen), seen) < room) return true;
    }
    return false;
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
