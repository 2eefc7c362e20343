#pragma once

#include "shell/shell.h"

// A duel on a grid of ice: a tile that is stood on cracks and breaks, and whoever stands on it
// then falls through. Touching the border loses the round too. First to three rounds wins.
namespace vantorel::BrokenTile {

class BrokenTile_Tile;
class BrokenTile_Player;
class FishMovementManager;

inline constexpr int kRoundsToWin = 3;
inline const Tag kPlayerTag{"Player"};
inline constexpr const char* kRedName = "Player - 1";
inline constexpr const char* kBlueName = "Player - 2";
/// Blue's look is drawn facing red, and is turned round when blue first walks: 135 radians.
inline constexpr float kBlueWalkingTurn = 174.93f;
/// Where each player comes down at the start of a round.
inline constexpr std::array<int, 2> kRedStart{4, 1};
inline constexpr std::array<int, 2> kBlueStart{1, 8};

struct GeneratorOptions {
    Ref<FishMovementManager> fishMovementManager;
    Ref<BrokenTile_Player> player1;
    Ref<BrokenTile_Player> player2;
    Template tile;
    Template borderCollidervert;
    Template borderColliderhoriz;
    /// The grid, in columns and rows.
    int width = 6;
    int height = 10;
    /// Half the distance between two tiles' centres.
    float tileSize = 1;
    /// Shown for each round's countdown.
    Ref<Object> counter;
    /// Covers the field until play begins.
    Ref<Object> blockImage;
    /// The results, made once the mode is chosen, for whoever sits at the ends.
    Ref<Object> redWinScreen;
    Ref<Object> blueWinScreen;
    Ref<Label> redScoreTxt;
    Ref<Label> blueScoreTxt;
    Ref<AudioSource> win;
    Ref<AudioSource> loose;
    Ref<AudioSource> placeIce;
    const Sound* iceCrackClip = nullptr;
    const Sound* winClip = nullptr;
    const Sound* looseClip = nullptr;
    const Sound* tileBrokeClip = nullptr;
    const Sound* placeIceClip = nullptr;
    /// Where tile [0, 0] lies in the world.
    Vec3 startingPosition{};
};

/// Builds the grid, starts each round and keeps the score.
class BrokenTile_TileGenerator : public With<GeneratorOptions> {
public:
    static inline Ref<BrokenTile_TileGenerator> instance;
    /// Raised when a round ends without ending the match.
    static inline Signal<> roundCleanUp;
    /// From the moment a round is decided until the next one's countdown ends: both players, the
    /// tiles' timers and the computer stand still.
    static inline bool roundComplete = false;
    static inline bool isGameComplete = false;
    /// By column, then row. Emptied when the scene goes.
    static inline std::vector<std::vector<Ref<BrokenTile_Tile>>> tilesArray;

    bool vsComputer = false;
    bool hasPlayer1Won = false;

    void SpawnTiles() { start(GenerateTiles()); }
    /// Seats whoever plays, and turns to them what is theirs to read.
    void SeatPlayers();
    /// Null, with a warning, outside the grid.
    BrokenTile_Tile* GetTile(int x, int y) const;
    BrokenTile_Tile* GetLeftmostTile(int row) const { return GetTile(0, row); }
    BrokenTile_Tile* GetRightmostTile(int row) const { return GetTile(width - 1, row); }
    /// Places both players for a round.
    void SetPlayers();
    void EnablePlayerColliders();
    /// Scores a decided round; `AIplayerOut` when player 2 lost it.
    void RoundComplete(bool AIplayerOut);
    void CheckGameOverState();
    /// Starts the next round's countdown.
    void ChangeActiveState();
    /// An empty grid of the standard size.
    void OnClickPlay();
    /// Back to the hub, with an advertisement.
    static void Exit() { ReturnToHub(); }
    /// Every tile whole, white and untouched. Its breaking threshold stays as it is.
    static void ResetAllTiles();
    /// The other player of the two.
    BrokenTile_Player& opponentOf(const BrokenTile_Player& player) const;

    void onCreate() override;
    void onDestroy() override;

private:
    Routine GenerateTiles();
    void addBorders();
};

struct CounterOptions {
    /// Show "three", "two" and "one" in turn: the one number, or one for each reader.
    Ref<Sprite> number;
    Ref<Sprite> farNumber;
    std::array<std::string, 3> pictures;
    Ref<AudioSource> beeper;
    const Sound* beep = nullptr;
};

/// Three, two, one for each round; then the players come down.
class BrokenTile_CounterText : public With<CounterOptions> {
public:
    void onEnable() override { start(countDown()); }

private:
    Routine countDown();
};

struct ResultScreenOptions {
    Ref<Label> blueWinTxt;
    Ref<Label> redWinTxt;
    Colour redWinColor = kRed;
    Colour blueWinColor = kBlue;
    Ref<Shape> bgImage;
};

/// The match's result: the winner's words pop up on the winner's colour.
class BrokenTile_GameComplete : public With<ResultScreenOptions> {
public:
    void onEnable() override;
    void onDisable() override { BrokenTile_TileGenerator::isGameComplete = false; }
};

} // namespace vantorel::BrokenTile
