#pragma once

#include "games/stickytongue/menus.h"

namespace vantorel::stickytongue {

/// How far from the middle a shooting frog sits, and where the other waits, off the screen.
inline constexpr float kShooterY = 5.75f;
inline constexpr float kParkedY = 9;

struct MatchPieces {
    /// The result panels, and the canvas of the start countdown.
    Ref<Object> redPanel;
    Ref<Object> bluePanel;
    Ref<Object> countPanel;
    Ref<Object> drawPanel;
    Ref<Label> redScoreText;
    Ref<Label> blueScoreText;
    Ref<Label> countdownText;
    Ref<Object> fly;
    /// The frogs' shot controllers. Blue's starts inactive: red shoots first.
    Ref<Object> blueFrog;
    Ref<Object> redFrog;
    /// Red's and blue's sticks, with which the side that does not shoot steers the fly.
    Ref<Object> joyStick;
    Ref<Object> joyStick2;
    /// Beeps the countdown.
    Ref<AudioSource> audio;
};

/// The match: the two frogs take turns to shoot at the fly, which the other side steers. Each miss
/// costs the shooter a point, a catch or a fifth shot ends the turn, and the first side to run out
/// of its eight points loses.
class Tongue_Gamemanager : public With<MatchPieces> {
public:
    enum Player { Red = 0, Blue = 1 };

    static inline Ref<Tongue_Gamemanager> Instance;

    /// The shooting side.
    int currentPlayer = Red;
    bool redWins = false;
    bool blueWins = false;
    bool itsDraw = false;
    int redScore = 0;
    int blueScore = 0;
    /// Shots completed in this turn.
    int ShootTongue = 0;
    /// The scores that the labels last popped for.
    int previousRedScore = 0;
    int previousBlueScore = 0;
    /// The shooter may shoot and the fly may move.
    bool activeTouch = false;
    bool activeGame = false;
    /// Blue is the computer, at `difficulty` 0, 1 or 2.
    bool aiMode = false;
    int difficulty = 0;
    /// The shot in progress caught the fly, so it costs nothing.
    bool noScore = false;
    /// The computer may start its next shot.
    bool aiblue = false;
    /// A finger that came down on the touch area while shooting was open is still down.
    bool touchDetect = false;
    /// The finger that gave the last shot has been lifted.
    bool touchWork = false;
    /// A change of turn is under way.
    bool switchCalled = false;
    /// Where the frog that moves in or out is sliding to.
    Vec3 forTargetPos{};

    bool blueShoots() const { return currentPlayer == Blue; }
    /// Blue's turn against the computer: it shoots, and red steers.
    bool computerShoots() const { return aiMode && blueShoots(); }
    /// Red's turn against the computer: the computer steers the fly.
    bool computerFlies() const { return aiMode && !blueShoots(); }

    /// Hands the shot to the other side.
    void SwitchTurns();
    /// Announces the result and leaves for the hub 2 s later.
    void EndGame();
    /// The exit button.
    static void Exit();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Routine StartGame();
    Routine GoForward(Ref<Object> obj);
    Routine GoBack(Ref<Object> obj);
    /// Brings the fly back to the middle after a fifth shot.
    Routine ShootTongue5();
    Routine ScaleTextAnimation(Ref<Object> transform);
    Routine DelayQuit();
    /// Slides a frog's object from where it is to `forTargetPos`.
    Routine slide(Ref<Object> obj);
};

} // namespace vantorel::stickytongue
