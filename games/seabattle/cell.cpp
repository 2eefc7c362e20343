/*
 * Runs a shot at one square of sea from the press to the change of turn. Shoot() claims the
 * match's single shot and starts fire(), which turns the turret, flies the missile over the canvas
 * and then awaits hit() or miss(). A hit scores and keeps the turn, while a miss passes it on. The
 * shot counts as under way until the whole chain has finished, pauses included.
 */
#include "games/seabattle/cell.h"

#include "games/seabattle/match.h"

namespace vantorel::SeaBattle {
namespace {

constexpr double kSightsSeconds = 0.9;
constexpr Vec2 kRecoilStretch{1, 1.3f};
constexpr double kRecoilSeconds = 0.1;
constexpr double kRecoverySeconds = 0.05;
constexpr double kFlightSeconds = 1;
/// The missile swells towards the top of its arc.
constexpr float kApexScale = 2;
constexpr float kShakeSeconds = 0.1f;
constexpr double kHitPause = 0.6;
constexpr float kSplashEndScale = 0.45f;
constexpr double kSplashSeconds = 0.4;
constexpr double kMissPause = 1.5;
/// Turrets and missiles are drawn pointing up.
constexpr float kUp = 90;

/// A turret swings half-way from straight ahead towards its mark.
float turretAngle(Side side, Vec2 towardsMark) {
    // If endOf(side) were 1, ahead would be -90, and a mark at -60 degrees would turn the turret
    // by 15 from facing(side).
    const float ahead = -kUp * endOf(side);
    return facing(side) + (angleOf(towardsMark) - ahead) / 2;
}

} // namespace

void SeaBattle_GridCell::onCreate() {
    initialColor = render->colour;
    canvasRectTransform = scene().find(kGameCanvas);
}

Vec2 SeaBattle_GridCell::WorldToCanvasPosition(Vec2 worldPosition) const {
    return fromScreen(*canvasRectTransform, camera().toScreen(worldPosition));
}

Vec2 SeaBattle_GridCell::CanvasToWorldPosition(Vec2 canvasPosition) const {
    return camera().toWorld(toScreen(*canvasRectTransform)(canvasPosition));
}

void SeaBattle_GridCell::onPress(const Touch& /*touch*/) {
    if (match().gameStart && match().startBattle && !destroyed && !match().computersTurn()) Shoot();
}

void SeaBattle_GridCell::Shoot() {
    // Sets the flag and reads its old value in one step, so a second call during a shot does
    // nothing. Whether this cell was shot before is for the caller to check.
    if (std::exchange(match().isShooting, true)) return;
    destroyed = true;
    start(fire());
}

Routine SeaBattle_GridCell::fire() {
    const Side side = match().CurrenPlayer;
    const Ref<Turret> turret = match().navy(side).turret;
    // The cell lies in the world but the missile flies on the canvas, so the mark is converted
    // first.
    const Vec2 mark = WorldToCanvasPosition(object().position());

    match().PlayCanonFire();
    turret->object().setAngle(turretAngle(side, mark - turret->object().position()));
    turret->flash->play();
    target->setActive(true);
    // Recoil, recovery and flight take 1.15 seconds, so the sights go out a quarter of a second
    // before the missile lands.
    after(kSightsSeconds, [this] { target->setActive(false); });

    co_await scaleTo(turret->object(), kRecoilStretch, kRecoilSeconds);
    co_await scaleTo(turret->object(), 1, kRecoverySeconds);
    co_await flyMissile(turret->muzzle->position(), mark);
    if (occupied()) {
        co_await hit();
    } else {
        co_await miss();
    }
    match().isShooting = false;
}

Routine SeaBattle_GridCell::flyMissile(Vec2 from, Vec2 to) {
    const Placing launch{.name = "Missile", .at = from, .angle = angleOf(to - from) - kUp};
    const Ref<Object> missile = canvasRectTransform->spawn(match().missile, launch);
    // Not awaited: the move runs beside the two half-length scalings, which end with it.
    moveLocalTo(*missile, to, kFlightSeconds).ease(ease::inOutQuad);
    co_await scaleTo(*missile, kApexScale, kFlightSeconds / 2);
    co_await scaleTo(*missile, 1, kFlightSeconds / 2).ease(ease::inQuad);
    destroy(*missile);
}

// A hit scores, and the same side shoots again.
Routine SeaBattle_GridCell::hit() {
    match().PlayShipBlast();
    render->colour = kBlack;
    auto& shake = camera().object().get<SeaBattle_CameraShake>();
    // The shake counts this down to 0 and would stop on its first frame if it were not set again.
    shake.shakeDuration = kShakeSeconds;
    shake.Shake = true;
    smoke->setActive(true);
    co_await seconds(kHitPause);
    fireParticle->setActive(true);
    match().award(match().CurrenPlayer);
    if (match().computersTurn()) match().BotPlay();
}

Routine SeaBattle_GridCell::miss() {
    match().PlayWrongCell();
    render->setEnabled(false);
    for (const Ref<Object>& effect : {scatter, ripple, cross}) effect->setActive(true);
    scaleTo(*scatter, kSplashEndScale, kSplashSeconds).then([this] { scatter->setActive(false); });
    co_await seconds(kMissPause);
    match().PlayerChange();
}

} // namespace vantorel::SeaBattle
