#pragma once

#include "games/yatzy/dice.h"
#include "games/yatzy/score_button.h"

namespace vantorel::Yazzy {

/// Half the height of the view in world units, and the pixels in one of them.
inline constexpr float kCameraSize = 5;
inline constexpr float kUnit = Screen::kPortrait.y / (2 * kCameraSize);

/// Where the dice lie while a side rolls, and where the tray has slid to under them.
struct Seat {
    Vec2 anchor{};
    float panelY = 0;
    Vec2 pivot{};
    float trayY = 0;
};

/// With two people the dice stay at the near seat, and the whole table turns instead.
inline constexpr Seat kNearSeat{
    .anchor = {0.5f, 0}, .panelY = 257, .pivot = {0.5f, 0}, .trayY = -0.4f * kUnit};
inline constexpr Seat kComputersSeat{
    .anchor = {0.5f, 1}, .panelY = -220, .pivot = {0.5f, 0.5f}, .trayY = 0.6f * kUnit};

/// What `rollDuration` counts down from.
inline constexpr float kRollDuration = 35;

/// What the turns are played with.
struct Table {
    DiceList dice;
    ScoreButtons firstPlayerBtnList;
    ScoreButtons secondPlayerBtnList;
    /// Its second child holds a pip for each roll.
    Ref<Button> rollDiceBtn;
    /// A column of the dice and the roll button.
    Ref<Object> rollDicePanel;
    /// All that turns to face the side to move.
    Ref<Object> boardParent;
    /// The tray.
    Ref<Object> BackgroundImgObj;
    /// The countdown.
    Ref<Object> counterTxt;
    /// Covers the table while the computer is to move.
    Ref<Object> blockImg;
    /// Its first and last child are the badges of the totals.
    Ref<Object> scoreText;
    Template addScoreEffect;
    Ref<AudioSource> audioSrc;
    std::string DefaultDiceSprite;
    /// Rolling, and at rest.
    FacePictures animSprites;
    FacePictures diceSprites;
    Colour redColor;
    Colour blueColor;
    /// Announce a turn.
    Ref<Object> redImage;
    Ref<Object> blueImage;
    float rollDuration = kRollDuration;
    float doScaleDuration = 0.3f;
    float timeScale = 1;
};

/// Runs the match: up to three rolls and one entry for each side in turn. The first player is red.
class DiceRollBtn : public With<Table> {
public:
    static inline Ref<DiceRollBtn> instance;
    /// The rolls made in this turn.
    static inline int chanceCounter = 0;
    /// The result. The first is about `AddScoreBtn::firstPlayerScore`, and so says that blue won.
    static inline bool hasFirstPlayerWon = false;
    static inline bool isDraw = false;

    bool isFirstPlayerTurn = true;
    bool vsComputer = false;
    /// The last entry has been made.
    bool matchOver = false;
    Signal<> ActionTodisablebuttons;

    static bool hasRollsLeft() { return chanceCounter < kRollsATurn; }
    bool rolling() const { return runningRoll_.running(); }
    bool computersTurn() const { return vsComputer && !isFirstPlayerTurn; }
    Side sideToMove() const { return isFirstPlayerTurn ? Side::Red : Side::Blue; }
    ScoreButtons& buttonsOf(Side side) {
        return side == Side::Red ? firstPlayerBtnList : secondPlayerBtnList;
    }

    /// A person's tap on the roll button.
    void tapRoll();
    void RollDice();
    /// A fair throw.
    Throw GetRandomSpriteScore() const;
    /// Ends the turn, after an entry.
    void OnClickAddScore();
    /// Hands the turn to the other side; `isfirstPlayer` says whose turn ends.
    void SwitchPlayerTurn(bool isfirstPlayer);
    void ResetDiceAfterEachTurn();
    void ResetTextmesh();
    void DisableAllButtons();
    void ShowResult();
    void OnClickExit();
    static void LoadMainMenu() { scene().load(kHub); }

    void onCreate() override;
    void onStart() override;
    void onFrame() override { clock().scale = timeScale; }
    void onFocus(bool focused) override { clock().scale = focused ? 1 : 0; }

private:
    Routine roll();
    void tumble();
    void offerScores();
    void showPip(int roll, bool left) const;
    Colour colourOnTurn() const { return isFirstPlayerTurn ? redColor : blueColor; }
    void setTableFor(Side side);
    void slideDiceTo(Side side);
    void turnTableTo(Side side) const;

    void announceTurn();
    void endAnnouncement() const;
    Routine RedDissolveAnimation(double delaytime);
    Routine BlueDissolveAnimation(double delaytime);
    static Routine PerformDissolveAnimation(Ref<Object> image);

    Task runningRoll_;
    Task announcement_;
};

} // namespace vantorel::Yazzy
