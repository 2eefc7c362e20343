#pragma once

#include "games/beachball/table.h"

// Small pieces of behaviour that the scene puts on walls, shadows and effects.
namespace vantorel::BeachBallGame {

struct CollisionSoundOptions {
    const Sound* soundEffect = nullptr;
};

/// Sounds when a bullet strikes its object.
class CollisionSound : public With<CollisionSoundOptions> {
public:
    void onCreate() override {
        audioSource = object().find<AudioSource>();
        if (!audioSource) audioSource = object().add<AudioSource>();
    }
    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().tag == kBulletTag && soundEffect)
            audioSource->playOnce(*soundEffect);
    }

private:
    Ref<AudioSource> audioSource;
};

struct SelfDestroyOptions {
    double destroyDelay = 3;
};

/// Removes its object a while after it appears.
class SelfDestroy : public With<SelfDestroyOptions> {
public:
    void onStart() override { destroy(object(), destroyDelay); }
};

struct ShadowOptions {
    Ref<Object> playerTransform;
};

/// A shadow that turns with what casts it.
class ShadowRotateWithPlayer : public With<ShadowOptions> {
public:
    void onLateFrame() override {
        if (playerTransform) object().setRotation(playerTransform->rotation());
    }
};

class DeactivateSelf : public Component {
public:
    void Deactivate() { object().setActive(false); }
};

/// Stars that burst out over a goal whenever it is activated, and put it away when they have
/// faded.
class StarBurst : public Component {
public:
    void onEnable() override;
};

} // namespace vantorel::BeachBallGame
