#pragma once

#include "games/tank/arena.h"

namespace vantorel::Tank {

struct ShakeOptions {
    /// How far the shake tilts the camera for each unit of its power, in degrees.
    float rotationMultiplied = 15;
    /// The shake that the key K starts, to try it out: its seconds and its power.
    float lenthinhand = 0.3f;
    float powerinhand = 0.2f;
};

/// Jolts the camera about its rest place and tilts it, dying away over the length of the shake.
class CameraShake : public With<ShakeOptions> {
public:
    float shakeTimeReaming = 0;
    float shaekPower = 0;
    /// Units of power lost in a second.
    float shakeFadeTime = 0;
    /// Degrees.
    float shaeRotation = 0;

    void StartShake(float lenth, float power);

    void onStart() override;
    void onLateFrame() override;

private:
    /// Its turns about x and y, and its place, at rest.
    Vec3 rottion{};
    Vec3 postion{};
};

struct StoneOptions {
    const Sound* obstacleCollisionSound = nullptr;
};

/// A rock that knocks when a bullet strikes it.
class StoneAudio : public With<StoneOptions> {
public:
    void onStart() override { audioSource = object().get<AudioSource>(); }
    void onTriggerEnter(Collider& other) override;

private:
    Ref<AudioSource> audioSource;
};

struct RockOptions {
    Vec3 min{};
    Vec3 max{};
    Ref<Object> player1;
    Ref<Object> player2;
};

/// Puts its rock somewhere on the field at the start, out of both tanks' way.
class RockSpanw : public With<RockOptions> {
public:
    /// The distance to the nearer tank at the last place tried.
    float bestdis = 0;

    void onStart() override;
};

} // namespace vantorel::Tank
