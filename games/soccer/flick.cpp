#include "games/soccer/flick.h"

namespace vantorel::soccer {
namespace {

/// A shorter pull is a change of mind.
constexpr float kShortestPull = 0.75f;
constexpr float kPowerPerUnit = 9;
constexpr float kImpulsePerPower = 1 / 0.7f;
/// A flick this strong is softened.
constexpr float kTooHard = 40;
constexpr float kSoftening = 0.85f;
/// Negative, which turns the arrow's head from the way of the pull to that of the shot.
constexpr float kArrowHeadScale = -2.3f;

/// The width of the circle round a disc that is pulled this far.
float aimScale(float pull) { return std::log2(pull * 0.5f + 1) * 6.6f + 1; }

} // namespace

void playerController::onCreate() {
    helperBegin = scene().findTagged(kPointerTag)->get<mouseFollow>();
    helperEnd = scene().findTagged(kMirrorPointTag);
    arrowPlane = scene().findTagged(kArrowShaftTag);
    shootCircle = scene().findTagged(kShootCircleTag);
    aimPivot = scene().findTagged(kAimPivotTag);
    aimArrow = scene().findTagged(kAimArrowTag);
    aimArrowBody = scene().findTagged(kArrowHeadTag);
    gameController = scene().findTagged(GlobalGameManager::kTag)->get<GlobalGameManager>();
    showAim(false);
}

void playerController::onFrame() {
    selectionCircle->setEnabled(GlobalGameManager::onTurn(side()) &&
                                !GlobalGameManager::goalHappened);
}

void playerController::onDrag(const Touch& touch) {
    if (!GlobalGameManager::ballInPlay()) return dropAim();
    if (!mayShoot() || isOverControl(touch.position)) return;

    // The finger on this disc aims it, wherever the other player's may be resting.
    helperBegin->moveUnder(touch.position);
    const Vec2 pull = helperBegin->object().position() - object().position();
    currentDistance = length(pull);
    shootDirectionVector = normalized(pull);
    helperEnd->setPosition(object().position() - pull);
    manageArrowTransform();
}

void playerController::onRelease(const Touch& touch) {
    const bool pulled = currentDistance >= kShortestPull && !touch.cancelled();
    if (pulled && mayShoot() && GlobalGameManager::ballInPlay()) shoot();
    dropAim();
}

void playerController::shoot() {
    canShoot = false;
    const float pwr = safeDistance() * kPowerPerUnit;
    Vec2 impulse = -shootDirectionVector * pwr * kImpulsePerPower;
    if (length(impulse) >= kTooHard) impulse *= kSoftening;
    object().get<Body>().addImpulse(impulse);
    start(gameController->managePostShoot(side()));
}

void playerController::manageArrowTransform() const {
    showAim(currentDistance >= kShortestPull);
    for (const Ref<Object>& part : {arrowPlane, shootCircle}) {
        part->setPosition(object().position());
        part->setScale(aimScale(safeDistance()));
    }
    arrowPlane->setAngle(angleOf(shootDirectionVector));
    aimArrow->setAngle(angleOf(shootDirectionVector));
    aimArrow->setPosition(aimPivot->position());
    aimArrow->setScale(kArrowHeadScale);
}

void playerController::showAim(bool shown) const {
    for (const Ref<Object>& part : {arrowPlane, shootCircle, aimArrowBody})
        part->get<Drawable>().setEnabled(shown);
}

void playerController::dropAim() {
    currentDistance = 0;
    showAim(false);
}

} // namespace vantorel::soccer
