#include "games/tank/weapons.h"

#include "games/tank/driving.h"
#include "games/tank/match.h"

namespace vantorel::Tank {
namespace {

/// Units a second: a person's shells, and the computer's, which reach further in their life.
constexpr float kBulletSpeed = 3;
constexpr float kComputerBulletSpeed = 4;
constexpr double kBulletLife = 4;
/// A spent bullet lingers this long, out of play, while its hit shows.
constexpr double kLeavingSeconds = 0.1;
/// A turret stick this close to straight up, in degrees, holds fire.
constexpr float kTriggerAngle = 0.2f;
constexpr double kComputerFireInterval = 1;

constexpr float kRecoilScale = 1.1f;
constexpr double kRecoilSeconds = 0.2;

constexpr float kHitShakeSeconds = 0.1f;
constexpr float kHitShakePower = 0.05f;

/// Sends a bullet from the muzzle, and kicks the turret back. False when there was none.
bool fire(Bullet* bullet, const Object& firePoint, float speed, Object& turret) {
    if (!bullet) return false;
    Object& shell = bullet->object();
    shell.setPosition(firePoint.position());
    shell.setRotation(firePoint.rotation());
    shell.setActive(true);
    auto& trail = shell.get<Trail>();
    trail.setEnabled(true);
    shell.get<Body>().velocity = firePoint.up() * speed;
    trail.emitting = true;

    const Ref<Object> recoiling = turret;
    scaleTo(turret, kRecoilScale, kRecoilSeconds).ease(ease::outQuad).then([recoiling] {
        if (recoiling) scaleTo(*recoiling, 1, kRecoilSeconds).ease(ease::inQuad);
    });
    return true;
}

bool holds(LayerMask layers, int layer) { return (layers & maskOf(layer)) != 0; }

} // namespace

void Bullet::onCreate() {
    collider = object().get<Collider>();
    trail = object().get<Trail>();
    look = object().find<Sprite>();
}

void Bullet::onEnable() {
    alrdyloaded = false;
    if (look) look->setEnabled(true);
    start(expire());
}

Routine Bullet::expire() {
    co_await seconds(kBulletLife);
    LeavePlay();
}

void Bullet::onFrame() {
    if (!roomFor(*collider).contains(object().position())) LeavePlay();
}

// What a bullet meets is judged by the first object, from the collider's own up through its
// parents, that means anything: the other side's bullet, the other tank, or a rock.
void Bullet::onTriggerEnter(Collider& other) {
    if (alrdyloaded) return;
    for (Object* met = &other.object(); met; met = met->parent()) {
        if (auto* bullet = met->find<Bullet>()) {
            // A spent bullet is out of play, and stops nothing.
            if (bullet->isEnemyBullet == isEnemyBullet || bullet->alrdyloaded) return;
            LeavePlay();
            bullet->stopTrail();
            bullet->object().setActive(false);
            return;
        }
        if (holds(targetLayers, met->layer)) {
            UIManager& match = UIManager::Instance();
            match.camerashake->StartShake(kHitShakeSeconds, kHitShakePower);
            match.UpdateScore(isEnemyBullet ? PlayerType::Enemy : PlayerType::Player, 1);
            LeavePlay();
            return;
        }
        if (met->tag == kObstacleTag) {
            LeavePlay();
            return;
        }
    }
}

// A bullet leaves once: whatever it meets on its way out counts for nothing.
void Bullet::LeavePlay() {
    if (alrdyloaded) return;
    alrdyloaded = true;
    start(leave());
}

Routine Bullet::leave() {
    stopTrail();
    if (look) look->setEnabled(false);
    scene().spawn(UIManager::Instance().collideanime, {.at = object().position()});
    co_await seconds(kLeavingSeconds);
    trail->setEnabled(false);
    alrdyloaded = false;
    object().setActive(false);
}

void WeaponController::onStart() { tankController = object().get<TankController>(); }

void WeaponController::onFrame() {
    if (!matchIsOn() || std::abs(tankController->GetTurretInput()) <= kTriggerAngle) return;
    if (clock().time() >= nextFireTime && Shoot()) nextFireTime = clock().time() + fireInterval;
}

bool WeaponController::Shoot() {
    if (UIManager::Instance().gameIsOver) {
        DisableAllObjectsInPool();
        return false;
    }
    Bullet* bullet = GetObjectFromPool();
    anime->play("Shoot");
    return fire(bullet, *firePoint, kBulletSpeed, *turret);
}

void EnemyController::onFrame() {
    if (!matchIsOn() || !shouldShoot || clock().time() < nextFireTime) return;
    if (Shoot()) nextFireTime = clock().time() + kComputerFireInterval;
}

bool EnemyController::Shoot() {
    if (UIManager::Instance().gameIsOver) {
        DisableAllObjectsInPool();
        return false;
    }
    anime->play("Shoot");
    return fire(GetObjectFromPool(), *firePoint, kComputerBulletSpeed, *turret);
}

} // namespace vantorel::Tank
