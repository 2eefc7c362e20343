#pragma once

#include "games/tank/arena.h"
#include "games/tank/pool.h"

namespace vantorel::Tank {

class TankController;

struct BulletOptions {
    /// The layers whose objects are the other tank: a bullet that reaches one scores.
    LayerMask targetLayers = 0;
    /// It is blue's.
    bool isEnemyBullet = false;
    bool blue = false;
};

/// A shell on its way. It lives four seconds at most, stops at the field's edge, at a rock, at the
/// other side's shell or at the other tank, and goes back to its gun's pool.
class Bullet : public With<BulletOptions> {
public:
    /// It is on its way out: it counts for nothing until it is next fired.
    bool alrdyloaded = false;

    /// Shows the hit where it is, and gives itself back to the pool a moment later.
    void LeavePlay();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine expire();
    Routine leave();
    void stopTrail() { trail->emitting = false; }

    Ref<Collider> collider;
    Ref<Trail> trail;
    Ref<Sprite> look;
};

struct WeaponOptions {
    /// Bullets leave from here along its up axis.
    Ref<Object> firePoint;
    float fireInterval = 0.5f;
    /// With a state "Shoot".
    Ref<Animator> anime;
    /// Recoils at each shot.
    Ref<Object> turret;
};

/// A person's gun: fires every half second while the turret stick is held off straight up.
class WeaponController : public With<WeaponOptions, ObjectPoolManager<Bullet>> {
public:
    double nextFireTime = 0;

    /// False when the pool had no bullet to give.
    bool Shoot();

    void onStart() override;
    void onFrame() override;

private:
    Ref<TankController> tankController;
};

struct EnemyOptions {
    float fireRate = 2;
    double nextFireTime = 2;
    Ref<Object> firePoint;
    Ref<Object> turret;
    Ref<Animator> anime;
    bool shouldShoot = true;
};

/// The computer's gun: fires once a second, wherever the turret points.
class EnemyController : public With<EnemyOptions, ObjectPoolManager<Bullet>> {
public:
    bool Shoot();

    void onFrame() override;
};

} // namespace vantorel::Tank
