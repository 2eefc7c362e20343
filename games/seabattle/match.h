#pragma once

#include "games/seabattle/cameras.h"
#include "games/seabattle/ship.h"

namespace vantorel::SeaBattle {

struct TurretPieces {
    Ref<Object> muzzle;
    Ref<Particles> flash;
};

/// The part of a cannon that swings and fires.
class Turret : public With<TurretPieces> {};

using Ships = std::vector<Ref<SeaBattle_ShipBehaviour>>;

struct MatchPieces {
    Template cellTemplate;
    Template missile;
    Ref<CameraCrane> crane;

    Ref<SeaBattle_GridManager> redGrid, blueGrid;
    /// The docks, which hold the fleets.
    Ref<Object> redShips, blueShips;
    Ships redShipList, blueShipList;
    /// Cover the screen until the other player has looked away.
    Ref<Object> redHide, blueHide;
    Ref<Object> RedInfoCanvas, BlueInfoPanel;
    Ref<Object> RedSave, BlueSave;
    /// Shown with the save buttons.
    Ref<Object> imageForRed, imageForBlue;
    /// Show whose sea is whose.
    Ref<Object> backgroundColorRed, backgroundColorBlue;
    /// Shown while that side is on turn.
    Ref<Object> redCanon, blueCanon;
    Ref<Object> redBanner, blueBanner;
    Ref<Turret> redTurret, blueTurret;
    Ref<Label> redScoreText, blueScoreText;
    Ref<Object> redWins, blueWins;

    Ref<Slider> difficultySlider;
    /// The halves of `BlueInfoPanel`: for a person, and for the computer.
    Ref<Object> blueButtonArea;
    Ref<Object> computerNotice;
    Ref<Object> countDownPanel;
    Ref<Object> scorePanel;
    /// The tally of both fleets, in the colour of the side on turn.
    Ref<Shape> visualShipBoard;

    Ref<AudioSource> all_as, button_as, shipTouch_as, shipPlace_as;
    const Sound* canonFire = nullptr;
    const Sound* shipExplode = nullptr;
    const Sound* waterSplash = nullptr;
    const Sound* winClip = nullptr;
    const Sound* click = nullptr;
};

/// One side's share of the match, so that a rule is written once for both.
struct Navy {
    Ref<SeaBattle_GridManager>& grid;
    Ref<Object>& dock;
    Ships& ships;
    Ref<Object>& cover;
    Ref<Object>& info;
    Ref<Object>& save;
    Ref<Object>& readyImage;
    Ref<Object>& background;
    Ref<Object>& canon;
    Ref<Object>& banner;
    Ref<Turret>& turret;
    Ref<Label>& scoreText;
    Ref<Object>& winPanel;
    int& score;
};

/// The course of a match: red lays its fleet, blue lays its fleet, and they shoot in turn until one
/// has sunk the other's.
class SeaBattle_GameManager : public With<MatchPieces> {
public:
    using Player = Side;
    enum class BotDifficultyLevel { Easy, Normal, Hard };

    /// A point for each of a fleet's 17 cells and for each of its 5 ships.
    static constexpr int kWinningScore = 22;
    static inline Ref<SeaBattle_GameManager> Instance;

    Player CurrenPlayer = Player::Blue;
    BotDifficultyLevel CurrentDifficultyLevel = BotDifficultyLevel::Easy;
    /// Blue is the computer.
    bool AiMode = false;
    /// From red's setup until the match is won.
    bool gameStart = false;
    /// From the end of the countdown on.
    bool startBattle = false;
    bool isShooting = false;
    int redScore = 0;
    int blueScore = 0;
    Ships collidingShips;
    /// The ship that was dropped last.
    Ref<SeaBattle_ShipBehaviour> currentShip;

    Navy navy(Side side);
    bool computersTurn() const { return AiMode && CurrenPlayer == Player::Blue; }

    // The menu.

    void PlayAimode() { AiMode = !AiMode; }
    void ChangeDifficulty();
    /// Red's setup follows: at once against the computer, and after a cover for two people.
    void StartButton();
    static void DelaySound() { MusicPlayer::beginFadeOut(); }
    /// Who sits at the top: a person, or nobody against the computer.
    void seatPlayers();
    static void Mainmenu() { scene().load(kHub); }

    // Laying the fleets.

    void StartGame();
    void SaveRed();
    void ConfigureBlue();
    void SaveBlue();

    void noteColliding(SeaBattle_ShipBehaviour& ship);
    /// Drops the first ship that no longer overlaps from the list.
    void CheckCollisionList();
    void CallCollision() const;
    void FixCollisionForAllShips(SeaBattle_ShipBehaviour& ship) { currentShip = ship; }

    // The battle.

    void PlayerChange();
    void BotPlay() { start(BotShoot()); }
    /// A point for a hit or a sinking. The last one ends the match.
    void award(Side side);
    static void RestartGame() { ReturnToHub(); }

    void PlayClickSound() const { button_as->playOnce(*click); }
    void PlayShipTouched() const { shipTouch_as->play(); }
    void PlayShipPlaced() const { shipPlace_as->play(); }
    void PlayCanonFire() const { all_as->playOnce(*canonFire); }
    void PlayShipBlast() const { all_as->playOnce(*shipExplode); }
    void PlayWrongCell() const { all_as->playOnce(*waterSplash); }
    void PlayWinAndOver() const { all_as->playOnce(*winClip); }

    void onCreate() override { Instance = this; }
    void onFrame() override;

private:
    void beginSetup(Side side);
    void showWaters(Side side, bool shown);
    /// Whether that side is laying its fleet by hand and has placed every ship.
    bool canSave(Side side);
    /// Ends that side's setup, if it can be ended.
    bool save(Side side);
    Routine BotConfiguring();
    void StartBattle();
    Routine StartMainBattle();
    Routine BotShoot();
    Routine Gameover(Side winner);

    std::optional<Side> layingByHand_;
};

inline SeaBattle_GameManager& match() { return *SeaBattle_GameManager::Instance; }

} // namespace vantorel::SeaBattle
