/*
 * Plays a slap duel between two hands: a tap starts an animation, and what came of it is settled
 * when that animation ends or the hands touch. A hand's frame update turns taps into slaps or
 * pull-aways, and a slap opens an exchange in the manager. The exchange closes either through a
 * finished pull-away, which passes the attack on after a wait, or through a trigger contact, which
 * shows a hit. Both classes steer by hitInitiated, isTurnChanging and the hands' isTurn, so a
 * change to one has to fit the others.
 */
#include "games/handslap/spare/first_hands.h"

namespace vantorel::handslap {
namespace {

constexpr double kDodgeSoundDelay = 0.075;
constexpr double kHitSoundDelay = 0.075;
constexpr double kHitShowDelay = 0.3;
constexpr double kHitShowSeconds = 0.2;
constexpr float kHandReach = 5;
inline const Tag kHandTag{"Player"};

} // namespace

void GameManager_HandSlap::onStart() {
    player1->isTurn = true;
    player1->RunAnimation(player1->chance);
    player2->RunAnimation(player2->heldBack);
}

void GameManager_HandSlap::onFrame() {
    if (hitInitiated && attackTimer > 0) attackTimer -= clock().delta();
}

void GameManager_HandSlap::InitiateHit() {
    hitInitiated = true;
    attackTimer = timeDuration;
}

// Without a slap on, the pull-away changes nothing. Otherwise the wait is what is left of the
// slap: 1.6 s if the pull-away ends 0.4 s into the default two.
void GameManager_HandSlap::CheckDefendedSuccess(PController& player) {
    if (!hitInitiated) return;
    after(kDodgeSoundDelay, [source = a2] { source->play(); });
    isTurnChanging = true;
    // The timer can dip below zero on its last frame, hence the clamp.
    start(handOver(player, std::max(attackTimer, 0.f)));
}

Routine GameManager_HandSlap::handOver(Ref<PController> player, double delay) {
    co_await seconds(delay);
    PController& loser = player == player1 ? *player2 : *player1;
    loser.RunAnimation(loser.heldBack);
    loser.isTurn = false;
    player->RunAnimation(player->chance);
    player->isTurn = true;
    hitInitiated = isTurnChanging = false;
}

void GameManager_HandSlap::Collided(PController& /*player*/) {
    if (!hitInitiated) return;
    const float towards = player1->isTurn ? 1 : -1;
    start(showHit(object().position() + Vec2{0, kHandReach * towards}));
    after(kHitSoundDelay, [source = a1] { source->play(); });
    (player1->isTurn ? *player2 : *player1).StopDodge();
    // Cleared here so that a second report of the same meeting, from the other hand, does nothing.
    hitInitiated = false;
}

Routine GameManager_HandSlap::showHit(Vec2 at) {
    co_await seconds(kHitShowDelay);
    destroy(scene().spawn(hitPrefab, {.at = at}), kHitShowSeconds);
}

void PController::RunAnimation(const std::string& name) {
    _animator->setTrigger(name);
    currentAnimation = name;
    hasToSwitchOnAnimComplete = true;
}

bool PController::IsAnimationRunning(const std::string& name) const {
    std::string state = name;
    // Triggers and states differ in the first letter: the trigger save belongs to the state Save.
    if (!state.empty()) state[0] = static_cast<char>(std::toupper(state[0]));
    const float share = _animator->progress();
    return _animator->stateName() == state && share > 0 && share < 1;
}

PController& PController::other() const {
    const GameManager_HandSlap& match = *GameManager_HandSlap::instance;
    return match.player1 == this ? *match.player2 : *match.player1;
}

bool PController::ShouldRunHitAnimation() const {
    const PController& defender = other();
    return !defender.IsAnimationRunning(defender.save);
}

void PController::StopDodge() {
    _animator->resetTrigger(save);
    _animator->resetTrigger(save2);
    // With this cleared, the end of the stopped pull-away is not reported, so a slapped hand does
    // not gain the attack by it.
    hasToSwitchOnAnimComplete = false;
    const Vec3 at = object().position3();
    object().setPosition(Vec3{0, at.y, 0});
}

void PController::onFrame() {
    chanceArrow->setActive(isTurn);
    if (animating()) return;
    GameManager_HandSlap& match = *GameManager_HandSlap::instance;
    // The exchange lets an ended animation be handled only once.
    if (std::exchange(hasToSwitchOnAnimComplete, false)) {
        const std::string ended = std::exchange(currentAnimation, {});
        if (ended == save || ended == save2) return match.CheckDefendedSuccess(*this);
    }
    if (match.isTurnChanging) return;
    const Pointer& pointer = input().primary();
    if (!pointer.pressed || !rb.at(0)->contains(pointer.world()) ||
        !Timer_Counter::instance->GameStart)
        return;
    logInfo("Clicked");
    if (!isTurn) return RunAnimation(random().whole(1, 10) % 2 == 0 ? save : save2);
    if (!ShouldRunHitAnimation()) return;
    RunAnimation(hit);
    match.InitiateHit();
}

void PController::onTriggerEnter(Collider& other) {
    if (other.object().tag == kHandTag) GameManager_HandSlap::instance->Collided(*this);
}

} // namespace vantorel::handslap
