#pragma once

#include "games/tabletennis/table.h"

namespace vantorel::tabletennis {

struct BallOptions {
    /// Times a stroke's power, the pace of the ball along the table.
    float speed = 0;
    /// Their x bound the sideways kick that a wall gives.
    Vec2 test1{};
    Vec2 test2{};
    /// Where the ball waits after a rally in which red, or blue, struck last: in the other's half.
    Ref<Object> playerRedPosition;
    Ref<Object> playerBluePosition;
    /// The two hit effects.
    Template col1;
    Template col2;
    /// The sound of a bounce, and of a strike.
    const Sound* wallTouch = nullptr;
    const Sound* goal = nullptr;
    /// A child.
    Ref<Object> shadow;
};

/// The ball, and the umpire of each rally. Its scale is its height: it climbs to the net, drops,
/// bounces once and climbs again, and falls to the floor once it is off the table.
class Ball_TableTenies : public With<BallOptions> {
public:
    /// Red struck last. Only the other side may strike next.
    bool playerredturn = false;

    Side striker() const { return playerredturn ? Side::Red : Side::Blue; }
    Side receiver() const { return opposite(striker()); }
    bool awaitsServe() const { return !pointGiven_ && rb2d->velocity == Vec2{}; }

    /// Lays the ball out for the receiver to serve, and puts the paddles back.
    void ResetPositions();

    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onContactEnter(const Contact& contact) override;

private:
    void strike(Side side, Object& paddleObject);
    void climbToNet();
    void dropAndBounce();
    void fallToFloor();
    void changeHeight(Vec2 change);
    void givePoint();
    Routine WaitForReset();
    void EffectInstantiate();

    Ref<Body> rb2d;
    Ref<AudioSource> audioSource;
    /// It is on its way up from a bounce.
    bool sizeincresing = false;
    /// The last stroke has bounced in the receiver's half, and so is good.
    bool alrdysizeincresed = false;
    /// The rally is over, and the ball is dead until it is laid out again.
    bool pointGiven_ = false;
    std::vector<std::pair<Ref<Body>, Vec2>> paddleStarts_;
};

} // namespace vantorel::tabletennis
