/*
 * Carries a match from turn to turn. onStart() lays out the first map and StartGame() opens play
 * for red. Pocket() counts a holed ball, and once a shot is over SwitchTurns() either schedules
 * the map check and the change of side, or ends the match. MakeSwitch() then gives the turn to a
 * person or, after a delay, to the computer.
 */
#include "games/minigolf/match.h"

#include "games/common/dissolve.h"
#include "games/minigolf/menu.h"

namespace vantorel::Minigolf {
namespace {

constexpr int kFewestShots = 10;
constexpr int kWinningLead = 2;

constexpr double kFirstAnnouncementDelay = 0.2;
constexpr double kAnnouncementDelay = 1;
constexpr double kPauseBetweenShots = 0.5;
constexpr double kComputerDelay = 1.5;
constexpr double kResultPause = 2;
constexpr float kEndVolume = 0.6f;

constexpr double kBurstSeconds = 0.4;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.35f}};

} // namespace

void GameManagerMiniGolf::onCreate() {
    Instance = this;
    aiMode = GolfStaticClass::aiMode;
    difficultLevel = GolfStaticClass::aiDifficulty;
    logInfo("deiifif{}", difficultLevel);
}

void GameManagerMiniGolf::onStart() {
    // Both ends are taken from where the hole and the ball stand in the scene, before the first
    // map is laid out.
    holeSpawnPoint->setPosition(holeObject->position());
    redSpawnPoint->setPosition(whiteBall->position());
    ShuffleMaps();
    SetMap();
    start(StartGame());
}

Routine GameManagerMiniGolf::StartGame() {
    co_await seconds(kStartPause);
    activeTouch = activeGame = true;
    redScore = blueScore = 0;
    currentPlayer = Player::Red;
    // Blue's image announces the turn after blue's, which is red's.
    BlueDissolveAnimation(kFirstAnnouncementDelay);
}

void GameManagerMiniGolf::Pocket(const GolfBall& ball) {
    destroy(scene().spawn(collisionEffectPrefab, {.name = "Burst", .at = holeObject->position()}),
            kBurstSeconds);
    if (ball.color != BallColor::White) return;
    const bool byRed = currentPlayer == Player::Red;
    kit::showScore(*(byRed ? redText : blueText), ++(byRed ? redScore : blueScore), kScoreSwell);
}

void GameManagerMiniGolf::SwitchTurns() {
    if (std::exchange(switchTurnsInProgress, true)) return;
    // A lead of 4 to 0 after eight shots plays on. After the tenth, 5 to 3 ends the match and 5 to
    // 4 does not.
    if (currentRound < kFewestShots || std::abs(redScore - blueScore) < kWinningLead) {
        // In this order, so that the course still sees the side that has just shot.
        after(kPauseBetweenShots, handler(&GameManagerMiniGolf::CheckMapIndex));
        after(kPauseBetweenShots, handler(&GameManagerMiniGolf::MakeSwitch));
    } else {
        endMatch();
    }
    switchTurnsInProgress = false;
}

// SwitchTurns() comes here with a lead of at least two, so comparing the scores is enough to find
// the winner.
void GameManagerMiniGolf::endMatch() {
    logInfo("Awesome");
    (redScore > blueScore ? redPanel : bluePanel)->setActive(true);
    activeTouch = activeGame = false;
    endAudio->playOnce(*endAudioClip, kEndVolume);
    after(kResultPause, BackToHome::HomeNoAds);
}

void GameManagerMiniGolf::MakeSwitch() {
    // Has to come first, since computersTurn() below reads the new side.
    currentPlayer = opposite(currentPlayer);
    aiHit = aiHitOnce = false;
    activeTouch = !computersTurn();
    if (computersTurn()) after(kComputerDelay, handler(&GameManagerMiniGolf::MakeAIToHitTheBall));
    if (aiMode) return;
    // Without isHole, red's turn makes this false and shows blue's image; with it, red's own.
    if ((currentPlayer == Player::Red) == isHole) {
        RedDissolveAnimation(kAnnouncementDelay);
    } else {
        BlueDissolveAnimation(kAnnouncementDelay);
    }
}

void GameManagerMiniGolf::MakeAIToHitTheBall() {
    // Asked again because the call comes after a delay.
    if (!computersTurn()) return;
    activeTouch = false;
    // The flag lets the computer be asked only once in a turn, until MakeSwitch() clears it.
    if (!std::exchange(aiHitOnce, true)) golfSnooker->AIBallHit();
}

void GameManagerMiniGolf::RedDissolveAnimation(double delay) {
    after(delay, [this] { PerformDissolveAnimation(*redImage, redShowing_); });
}

void GameManagerMiniGolf::BlueDissolveAnimation(double delay) {
    after(delay, [this] { PerformDissolveAnimation(*blueImage, blueShowing_); });
}

// After two quick shots the image is wanted again while it is still swollen, so it starts afresh.
void GameManagerMiniGolf::PerformDissolveAnimation(Object& image, Task& showing) {
    showing.cancel();
    image.setScale(1);
    image.opacity = 1;
    showing = start(DissolveAnimation(image));
}

} // namespace vantorel::Minigolf
