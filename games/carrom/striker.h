#pragma once

#include "games/carrom/computer.h"
#include "games/carrom/placing.h"
#include "games/carrom/sounds.h"

namespace vantorel::CarromGameAI {

class StrikerControl_CaromGame;

struct StrikerParts {
    /// Lets the pointer find a collider wherever it goes while a shot is aimed.
    Ref<Collider> CaromBoardColider;
    /// 1 plays the hits, 2 the break and 3 the sliding.
    std::array<Ref<AudioSource>, 4> breakshots;
    Clips breaksound;
    Clips hits;
    Clips movesound;
    Ref<Carom_Bot> carombot;
    /// This striker is the computer's.
    bool Bot = false;
    bool BlackPlayer = false;
    Ref<StrikerControl_CaromGame> OponetStriker;
    Ref<Slider> strikerSlider;
    /// A child: a shot pushes from the striker's centre towards it.
    Ref<Object> forcePoint;
    /// Shows the aim and the power.
    Ref<Object> strikerBg;
    /// The seconds left. Its parent is this side's timer display.
    Ref<Label> Timetext;
    /// The seconds in which a timer bar empties.
    float totalTimer = 30;
    Ref<Sprite> mytimerSlide;
    Ref<Sprite> othertimerSlide;
    /// The object of `strikerSlider`.
    Ref<Object> sliderObject;
    Ref<Object> TotorialGameobject;
};

/// One side's turn: the striker is placed, aimed and shot, and taken back three seconds later. Its
/// object is active for as long as the side is on turn; deactivating it hands the turn over.
class StrikerControl_CaromGame : public With<StrikerParts> {
public:
    /// The power of a shot for each unit that the finger has drawn back, and the longest draw that
    /// counts.
    static constexpr float kPowerPerUnit = 500;
    static constexpr float kLongestDraw = 2;

    bool isturn = false;
    /// It has been taken hold of, and a shot is being aimed.
    bool strikerForce = false;
    float forceonhit = 0;
    /// The shot has been made, and the reset is to come.
    bool strikerThrowed = false;
    /// That reset passes the turn.
    bool needtoSwitch = false;
    /// It has gone into a pocket during this shot.
    bool strickedFall = false;
    /// Its shots since the queen went down.
    int RedDropedTurn = 0;
    /// It is being placed, and lies on a coin.
    bool Trigred = false;

    Side side() const { return BlackPlayer ? kBlackSide : kWhiteSide; }
    /// The side shoots again after the coming reset.
    void keepTurn() { needtoSwitch = botstatedThinging = false; }
    /// Places it at that x of its line, where it passes through coins.
    void StrikerPos(float value);
    /// After a shot, or when the time is up.
    void ResetStriker();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    Collider& collider() const { return object().get<Collider>(); }
    bool& sliderReleased() const {
        return sliderObject->get<OverlapCollider_CaromGame>().checkMouseReleased;
    }

    void returnToLine();
    void restartTimer();
    void showControls(bool shown);
    /// False once the time is up.
    bool runTimer();
    void nudgeOffCoins();
    void findPointer();
    void followPointer();
    void grab();
    void aimAwayFrom(const Pointer& pointer);
    void charge(float draw);
    Routine playComputersShot();
    void shoot();
    void play(int source, const Clips& clips);
    void fadeSlidingSound();

    Ref<Body> rb;
    /// The collider under the pointer.
    Ref<Collider> rayHit;
    /// The computer has started its shot.
    bool botstatedThinging = false;
    Task computersShot_;
    /// Seconds left in the turn.
    float t_time = 0;
    /// The nudge runs towards lower slider values.
    bool TrigredEndPoint = false;
};

} // namespace vantorel::CarromGameAI
