#pragma once

#include "games/minigolf/layout.h"
#include "games/minigolf/path.h"

namespace vantorel::Minigolf {

struct ShotPieces {
    /// Kept at the ball's centre, with its y axis along the shot.
    Ref<Object> stick;
    Ref<Object> ball;
    LayerMask layerMaskBallsAndWalls = maskOf(kBallLayer, kWallLayer);
    /// The shot is over when these have all stopped.
    std::vector<Ref<Object>> balls;
    /// From the pointer to the ball, and from where the ball will first strike back to it.
    Ref<Line> line1;
    Ref<Line> line2;
    /// The limits of the pull, and the impulse for each unit of it.
    float minDist = 0;
    float maxDist = 8;
    float forceMultiplier = 3.5f;
};

/// Plays the shots: a person's, pulled back from the ball like a slingshot, and the computer's. It
/// then watches the ball, and tells the match when that has stopped.
class GolfSnooker : public With<ShotPieces> {
public:
    /// The ball is pressed but not yet pulled, and the aim stays as it was.
    bool touchDetect = false;
    /// A pull is under way, and the lines are shown.
    bool lineAppear = false;
    bool ballStop = true;
    /// False from a shot until the ball has stopped.
    bool follow = true;
    /// The pull, within its limits.
    float finalHitValue = 0;
    /// Where the pulling finger is on the screen, which need not be the first finger.
    std::optional<Vec2> pullingFinger;

    /// Plays the shot of the side on turn, unless the ball is still rolling.
    void HitBall();

    /// Has the computer shoot, after a moment's thought.
    void AIBallHit() { start(BotTurn()); }
    /// The way that the computer shoots on that path; not always of length 1.
    Vec2 GetPathDirection(const GolfPath& path);
    static float GetDifficultyMultiplier();
    static float CalculateShotPower();

    void onStart() override { ballRadius = ball->get<Collider>().worldRadius(); }
    void onFrame() override;

private:
    void aim();
    void drawLines();
    void putt(Vec2 impulse);
    void watchBalls();
    Routine BotTurn();

    float ballRadius = 0;
    /// The pointer, in the world.
    Vec2 dragEndPos{};
    /// Each of the computer's shots reads the path one frame's travel further on.
    float speed = 5;
    float distanceTravelled = 0;
};

/// On the touch area round the ball. The first finger to press it plays the shot.
class BallDrag : public Component {
public:
    explicit BallDrag(GolfSnooker& shots) : golfSnooker(shots) {}

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    Ref<GolfSnooker> golfSnooker;
    std::optional<int> holder_;
};

} // namespace vantorel::Minigolf
