#pragma once

#include "games/pool/ball.h"
#include "games/pool/effects.h"

namespace vantorel::pool {

struct CuePieces {
    /// Kept at the cue ball's centre, with its y axis along the shot.
    Ref<Object> stick;
    Ref<Pool_Fader> selectionFx;
    /// Shows the power.
    Ref<Slider> slider;
    /// All sixteen.
    std::vector<Ref<Object>> balls;
    Ref<Object> whiteBall;
    Ref<Object> blackBall;
    /// From the pointer to the cue ball.
    Ref<Line> line1;
    /// From where the cue ball will first touch something back to where it lies.
    Ref<Line> line2;
    std::vector<Ref<Object>> RedBalls;
    std::vector<Ref<Object>> Pockets;
    LayerMask layerMaskBallsAndWalls = maskOf(kBallLayer, kCushionLayer);
    /// The limits of the power, which is the pointer's distance from the cue ball.
    float minDist = 0;
    float maxDist = 8;
    /// The impulse for each unit of power.
    float forceMultiplier = 2.5f;
};

/// The cue: a person pulls back from the cue ball and lets go, or the computer strikes. It then
/// watches the balls, and hands the table to the referee when they have stopped.
class Pool_Snooker2D : public With<CuePieces> {
public:
    /// Someone is aiming; false from the shot until every ball has stopped.
    bool follow = true;
    bool ballsStop = true;
    /// The cue ball has just been pressed, and the aim waits for the drag.
    bool touchDetect = false;
    /// A drag is under way, and the guide is shown.
    bool lineAppear = false;
    /// The finger that holds the cue, on the screen. With none, the aim follows the pointer.
    std::optional<Vec2> grip;
    /// The power of the next shot.
    float finalHitValue = 0;
    /// The power as it is shown: it eases back to nothing after a drag.
    float dragLength = 0;
    /// The computer's choice.
    Ref<Object> closestRedBall;
    Ref<Object> closestPocketB;

    /// Releases the shot of whoever is on turn, unless the balls are still rolling.
    void HitBall();
    /// Starts the computer's turn.
    void AiHitBall() { start(BotTurn()); }

    void onStart() override { ballRadius = whiteBall->get<Collider>().worldRadius(); }
    void onFrame() override;

private:
    void aim();
    void showGuide();
    void showPower(float power);
    Routine SmoothDragLength();
    void strike(Vec2 impulse);
    void finishShot();

    Routine BotTurn();
    void chooseTarget(int level);
    void strikeAtTarget();

    float ballRadius = 0;
    /// The pointer in the world, and the way to it from the cue ball.
    Vec2 dragEndPos{};
    Vec2 dragDir{};
};

/// On the touch area round the cue ball: gives the cue to one finger at a time.
class Pool_GetTouchPos : public Component {
public:
    explicit Pool_GetTouchPos(Pool_Snooker2D& snooker) : snookerScript(snooker) {}

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    Ref<Pool_Snooker2D> snookerScript;
    int finger_ = Touch::kNone;
};

} // namespace vantorel::pool
