#pragma once

#include "games/common/ball_shadow.h"
#include "games/minigolf/ball.h"
#include "games/minigolf/shot.h"
#include "shell/shell.h"

namespace vantorel::Minigolf {

/// Red shoots first. Blue is the second person, or the computer.
using Player = Side;

/// From the start of a match to the moment when the first shot can be taken, in seconds.
inline constexpr double kStartPause = 3.2;

struct GolfMapInfo {
    /// Its first drawable takes the colour of the side on turn. "NoWind" in its name keeps it calm.
    Ref<Object> map;
    Ref<GolfPath> mapPath;
};

struct MatchPieces {
    Ref<GolfSnooker> golfSnooker;
    Ref<Pool_BallShadow> poolBallShadow;
    /// The ball, the hole and the two ends share one unscaled parent.
    Ref<Object> whiteBall;
    /// Its first child is its picture.
    Ref<Object> holeObject;
    Ref<Object> redSpawnPoint;
    Ref<Object> holeSpawnPoint;
    Ref<Object> redPanel;
    Ref<Object> bluePanel;
    Ref<Object> windEffector;
    /// It keeps its own volume, so that its fades can be heard.
    Ref<AudioSource> windEffectorAudio;
    /// The first is always played first.
    std::vector<GolfMapInfo> golfMaps;
    /// The burst at the hole when a ball drops.
    Template collisionEffectPrefab;
    /// Holds the course as it is between shots.
    bool isMapRotating = false;
    Colour red;
    Colour blue;
    Ref<AudioSource> endAudio;
    const Sound* endAudioClip = nullptr;
    Ref<Label> redText;
    Ref<Label> blueText;
    /// Each announces the turn that follows its own side's, or with `isHole` its own. They rest at
    /// scale 1.
    Ref<Object> redImage;
    Ref<Object> blueImage;
    bool isHole = false;
};

/// Runs a match. The sides take one shot each on every map, from opposite ends, and a holed shot is
/// a point. From the tenth shot on, a lead of two wins.
class GameManagerMiniGolf : public With<MatchPieces> {
public:
    static inline Ref<GameManagerMiniGolf> Instance;

    Ref<GolfPath> currentPath;
    /// The number of the shot that is being played, counted over the whole match.
    int currentRound = 1;
    int currentMapIndex = 0;
    int difficultLevel = 0;
    bool aiMode = false;
    int redScore = 0;
    int blueScore = 0;
    /// A person may aim and shoot.
    bool activeTouch = false;
    bool activeGame = false;
    /// In this turn the computer has shot, and has been asked to.
    bool aiHit = false;
    bool aiHitOnce = false;
    Player currentPlayer = Player::Red;

    int DifficultLevel() const { return difficultLevel; }
    bool AiMode() const { return aiMode; }
    const std::vector<GolfMapInfo>& GetGolfMaps() const { return golfMaps; }
    bool computersTurn() const { return aiMode && currentPlayer == Player::Blue; }

    /// A ball has entered the hole.
    void Pocket(const GolfBall& ball);
    /// The shot is over: takes the ball and the hole away.
    void ScaleDown();
    /// Then passes the turn, or ends the match.
    void SwitchTurns();
    static void LoadMainMenu() { ReturnToHub(); }

    /// Lays out the map at `currentMapIndex`, and decides its wind for both shots.
    void SetMap();
    /// Takes the wind's sound to a share of the effects volume, and then starts or stops it.
    void FadeVolume(float target, float duration);
    /// Changes only the volume, at an even rate.
    Routine FadeVolumeEvenly(float target, float duration);

    void onCreate() override;
    void onStart() override;

private:
    Routine StartGame();
    void endMatch();
    void MakeSwitch();
    void MakeAIToHitTheBall();
    void RedDissolveAnimation(double delay);
    void BlueDissolveAnimation(double delay);
    void PerformDissolveAnimation(Object& image, Task& showing);

    void ShuffleMaps();
    void CheckMapIndex();
    void ChangeBackgroundColorMap();
    void SpawnWhiteBall();
    void ChangeThePosition();
    const GolfMapInfo& currentMap() const { return golfMaps.at(currentMapIndex); }
    /// Whether the map is one that is always calm.
    static bool ShouldEnableWindEffector(const Object& map);
    void PlaySound();
    void StopSound();

    bool switchTurnsInProgress = false;
    Task redShowing_;
    Task blueShowing_;
};

inline GameManagerMiniGolf& match() { return *GameManagerMiniGolf::Instance; }

} // namespace vantorel::Minigolf
