#include "games/beachball/turret.h"

#include "games/beachball/match.h"
#include "games/beachball/table.h"

namespace vantorel::BeachBallGame {
namespace {

/// Red's turret may fire while it points within this of straight up; blue's, of straight down.
constexpr float kWindow = 40;
/// A tenth of the way home in every frame after a goal.
constexpr float kSwingBack = 0.1f;
constexpr float kMuzzleImpulse = 8;
constexpr double kShotLock = 1;
constexpr double kRotationLock = 0.2;
/// Nearer to a side than this share of the screen's width, the computer aims more loosely.
constexpr float kNearSide = 0.15f;
constexpr float kLooseAim = 10;
constexpr float kTightAim = 5;
/// How nearly the turret must face the ball for the computer to fire.
constexpr float kFacing = 0.95f;
constexpr float kOverlapDistance = 1e-5f;
constexpr Vec2 kRecoil{0.12f, -0.2f};
constexpr double kRecoilSeconds = 0.25;

} // namespace

float wrappedAngle(float angle) { return angle - 360 * std::floor((angle + 180) / 360); }

bool IsInRange(float angle, float minAngle, float maxAngle) {
    angle = wrappedAngle(angle);
    minAngle = wrappedAngle(minAngle);
    maxAngle = wrappedAngle(maxAngle);
    if (minAngle > maxAngle) return angle >= minAngle || angle <= maxAngle;
    return angle >= minAngle && angle <= maxAngle;
}

float GetAngleThreshold(GameMode /*mode*/, const Object& ball) {
    const float width = screen().size().x;
    const float x = camera().toScreen(ball.position()).x + width / 2;
    return x > (1 - kNearSide) * width || x < kNearSide * width ? kLooseAim : kTightAim;
}

float GetDifficultyFactor(GameMode mode) {
    switch (mode) {
    case GameMode::EASY: return 0.2f;
    case GameMode::MEDIUM: return 0.5f;
    case GameMode::HARD: return 0.8f;
    }
    return 0.1f;
}

bool PlayerShooting::inWindow() const {
    return isPlayer1 ? IsInRange(angle(), -kWindow, kWindow)
                     : IsInRange(angle(), 180 - kWindow, kWindow - 180);
}

void PlayerShooting::onFrame() {
    GameManagerBeachBall& match = GameManagerBeachBall::Instance();
    if (match.gameState == GAMESTATE::RESET) {
        object().setAngle(object().angle() +
                          turnBetween(object().angle(), initialRotation) * kSwingBack);
        highlightIndicator->setActive(false);
        return;
    }
    if (!isRotate) object().turn(rotationSpeed * clock().delta());
    if (match.gameState != GAMESTATE::GAME) {
        // Out of play nothing fires, so nothing says that it could.
        highlightIndicator->setActive(false);
        return;
    }
    UpdateHighlightIndicator();

    const bool computer = BeachBallMenuManager::Instance && BeachBallMenuManager::Instance->Ai;
    if (!computer) return PlayerTouch();
    if (isPlayer2 && highlightIndicator->activeSelf()) return AutoShoot();
    // Against the computer only the first finger counts.
    const std::vector<Touch>& touches = input().touches();
    if (isPlayer1 && !touches.empty() && touches.front().began() && ownsTouch(touches.front()) &&
        inWindow() && !isShooting) {
        Shoot();
    }
}

void PlayerShooting::UpdateHighlightIndicator() { highlightIndicator->setActive(inWindow()); }

bool PlayerShooting::ownsTouch(const Touch& touch) const {
    // The lower half of the screen is red's, the upper half blue's, but for the buttons and the
    // banner on it.
    if (isOverControl(touch.position)) return false;
    return isPlayer1 ? touch.position.y < 0 : isPlayer2 && touch.position.y >= 0;
}

void PlayerShooting::PlayerTouch() {
    for (const Touch& touch : input().touches()) {
        if (touch.began() && ownsTouch(touch) && inWindow() && !isShooting) Shoot();
    }
}

void PlayerShooting::AutoShoot() {
    const Object* ball = scene().findTagged(kBallTag);
    if (!scene().findTagged("blue") || !ball) return;

    const Vec2 offset = ball->position() - object().position();
    const Vec2 toBall = length(offset) > kOverlapDistance ? normalized(offset) : Vec2{};
    const float target = std::fmod(angleOf(toBall) - 90 + 360, 360.0f);
    float error = std::fmod(std::fmod(target - object().angle(), 360.0f) + 360, 360.0f);
    if (error > 180) error -= 360;

    const GameMode mode = GameManagerBeachBall::Instance().mode;
    if (std::abs(error) < GetAngleThreshold(mode, *ball) && dot(toBall, object().up()) > kFacing &&
        random().unit() < GetDifficultyFactor(mode) && !isShooting) {
        Shoot();
    }
}

void PlayerShooting::Shoot() {
    isShooting = true;
    isRotate = true;
    Object& bullet = scene().spawn(bulletPrefab, {.at = shootPoint->position()});
    bullet.get<Body>().addImpulse(object().up() * kMuzzleImpulse);
    after(kShotLock, handler(&PlayerShooting::ResetShotFlag));
    after(kRotationLock, handler(&PlayerShooting::ResetRotationFlag));
    if (shotSound) object().get<AudioSource>().playOnce(*shotSound);
    if (barrel) punchScale(*barrel, kRecoil, kRecoilSeconds, 6, 0.5f);
}

} // namespace vantorel::BeachBallGame
