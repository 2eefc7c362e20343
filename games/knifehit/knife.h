#pragma once

#include "shell/shell.h"

namespace vantorel::knifehit {

struct KnifePieces {
    /// The impulse of a throw along the world's y axis: up for red, down for blue.
    float speed = 1;
    /// A knife that bounces off a knife, and a throw.
    const vantorel::Sound* knifeHitsfx = nullptr;
    const vantorel::Sound* ThrowKnifeSfx = nullptr;
    /// One of them flashes where a knife bounces off another.
    std::vector<Template> CollideAnims;
    /// Whose knife it is. A knife that a target carries from the start counts for neither side.
    Side side = Side::Red;
};

/// A knife: it waits at its side's place with its colliders off, flies once thrown, and sticks in
/// the wood, or bounces off a knife that is already there and is lost.
class Knife_Properties_Red : public With<KnifePieces> {
public:
    /// The knife has been thrown.
    bool isFire = false;
    /// The knife has stuck or failed, and reacts to no further contact.
    bool isHitted = false;
    Ref<Body> rb;

    void ThrowKnife();
    /// Fades out over a second, then goes.
    void DestroyMe();
    /// Switches both of its colliders on or off.
    void setColliders(bool on);
    /// Shows a copy of `effect` at `pos`, turned at random, for a second.
    static void playParticle(Vec2 pos, const Template& effect);
    /// Ends the match: throws and contacts stop.
    static void gameOver();

    void onCreate() override;
    void onContactEnter(const Contact& contact) override;

private:
    /// It met a knife: it spins back towards its own side and fades.
    void fail(const Object& other);
};

/// Blue's knife, which also looks ahead along three rays for the computer: it is clear to throw
/// only when all three meet the wood before any knife.
class Knife_Properties_Blue : public Knife_Properties_Red {
public:
    /// The aiming rays, in degrees, and how far they reach in world units.
    float angle = 45;
    float angle2 = 45;
    float angle3 = 45;
    static constexpr float kRayLength = 3;
    /// The outcome of this frame's aiming test.
    bool Throwtheknife = false;

    /// The unit vector at `angle` degrees, or zero.
    static Vec2 GetDirectionVector2D(float angle);
    /// The computer's throw, which is any other.
    void ThrowKnife_AI() { ThrowKnife(); }

    void onFrame() override;
};

} // namespace vantorel::knifehit
