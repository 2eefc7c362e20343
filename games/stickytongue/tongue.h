#pragma once

#include "games/stickytongue/touch.h"

namespace vantorel::stickytongue {

/// A shot puts the tongue's pivot this far short of the aim, counted along the frog's axis from
/// the frog's own place; the stretched tongue reaches that far past the frog's place beyond it.
inline constexpr float kRedShortfall = 2.6f;
inline constexpr float kBlueShortfall = 2.5f;

struct TongueParts {
    Ref<Tongue_RaycastTouch> rayTouch;
    /// The shooter's touch area, which knows where the shot's finger came down.
    Ref<Tongue_GetTouchPos> touchArea;
    /// Stretched along its y axis by its scale; the end lies where the shot aims.
    Ref<Object> tongue;
    /// The frog's body, which turns to face the shot.
    Ref<Object> frog;
    /// The tip: a trigger that is switched on for a moment at the point struck.
    Ref<Object> tongueCol;
    Ref<Object> fly;
    const Sound* clip_Slurp = nullptr;
    const Sound* cWrong = nullptr;
    Ref<AudioSource> as_Slurp;
    Ref<AudioSource> as_wrong;
};

/// One frog's shots. Only the shooting frog is active, so only its controller acts: a person's
/// tap, or the computer after a pause, sends the tongue out to the point and back.
class Tongue_TongueController : public With<TongueParts> {
public:
    Vec3 touchPosition{};
    /// From this object to the aim point: a unit vector, and the distance.
    Vec3 tongueDirection{};
    float tongueDistance = 0;
    /// No shot is in progress.
    bool tongueWork = false;
    Quat targetRotation{1, 0, 0, 0};
    Vec3 tongueTargetPosition{};
    /// How far from the fly the computer's tip may land, in x and in y.
    float flyOffset = 0;

    /// Every shot begins here: the computer's pause, then the shot.
    Routine AiTurn();
    /// Only starts `AiTurn`.
    void StartTurn() { start(AiTurn()); }

    void onStart() override { tongueWork = true; }
    void onFrame() override;

private:
    Routine FrogTongue();
    Routine FrogTongue2();
    /// Stretches the tongue and turns the frog from where they are, over the length of a stroke.
    Routine stroke(Vec2 endScale, Quat endRotation);

    /// Set by the first shot; until then the object keeps its rotation.
    bool aimed_ = false;
};

struct TipOptions {
    /// The splash where the fly is caught, and the looks of a caught fly.
    Template hitEf;
    std::vector<Template> deadFly;
};

/// The tongue's tip: a fly that it touches is caught, and comes back a second later at the middle,
/// when the turn passes.
class Tongue_ColliderTongue : public With<TipOptions> {
public:
    void onTriggerEnter(Collider& other) override;

    Routine FlyActive(Ref<Object> obj);
    Routine FadeAndDestroy(Ref<Object> obj);
};

} // namespace vantorel::stickytongue
