#pragma once

#include "games/brokentiles/match.h"

namespace vantorel::BrokenTile {

struct PlayerOptions {
    Ref<Stick> fixedJoystick;
    /// The velocity is the stick's direction times this times the physics step.
    float moveSpeed = 5;
    float forceAmount = 0;
    /// Cheers when the other player falls.
    Ref<Particles> winParticle;
    Ref<Particles> winParticle2;
};

/// A walker on the ice, steered by its stick (or, for blue against the computer, by the computer
/// walker). Each round it comes down onto its tile, and it may move once it has landed.
class BrokenTile_Player : public With<PlayerOptions> {
public:
    /// The first player that registered: red. Tiles count entries while its `canBreakTile` holds.
    static inline Ref<BrokenTile_Player> instance;

    Ref<Animator> animator;
    /// The tile it last stepped onto.
    Ref<BrokenTile_Tile> currentTile;
    /// It has lost this round.
    bool isPlayerDead = false;
    Ref<Body> rb;
    bool canBreakTile = true;
    bool iscolliding = false;
    int score = 0;
    /// Cleared on the player who touched the border: its loss is counted only then.
    bool canCheckOutOfBounds = true;
    bool isMoving = false;
    /// It has landed and may move.
    bool canStart = false;
    /// Blue has turned its look round since it landed.
    bool firstTime = false;
    Quat playerRotation{1, 0, 0, 0};

    bool isRed() const { return object().name == kRedName; }
    /// "RedPlayer" or "BluePlayer" followed by `what`.
    std::string animatorName(std::string_view what) const;
    void trigger(std::string_view what) const { animator->setTrigger(animatorName(what)); }
    void setFlag(std::string_view what, bool value) const {
        animator->setFlag(animatorName(what), value);
    }
    /// Stands still: no velocity and no walking.
    void halt();

    /// Decides the round against this player: both stand still, and it loses.
    void beginLoss();
    /// This player shrinks away, into `into` if given, while the other cheers.
    Routine sinkAway(std::optional<Vec2> into);

    /// Counts a border loss of this player.
    void CheckRoundWinner();
    void CleanMess();

    Routine ApplyContinuousForce(Ref<Body> body, float force, Vec2 direction, float duration);
    Routine StopFallAnimation();
    float GetAnimationClipDuration(std::string_view clipName) const;
    static bool CheckApproximity(float value1, float value2) {
        return std::abs(value2 - value1) < 0.02f;
    }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onContactEnter(const Contact& contact) override;

private:
    Routine land();
    Routine loseAtBorder();
};

/// A piece of the border round the field: touching it loses the round.
class BrokenTile_OuterColliders : public Component {};

struct ShadowOptions {
    Ref<Object> player;
    Vec2 offset{1, -0.5f};
    float scaleMultiplier = 0.5f;
};

/// A soft shadow under a player, on the ice.
class BrokenTile_ShadowController : public With<ShadowOptions> {
public:
    void onStart() override { shadowRenderer = object().get<Sprite>(); }
    void onLateFrame() override;

private:
    Ref<Sprite> shadowRenderer;
};

} // namespace vantorel::BrokenTile
