/*
 * Runs a match from the first turn to the return to the hub. A shot or a goal starts a routine
 * that waits, sets `round` to the next side and has roundTurnManager turn that into the flags,
 * colours and banners of a turn. `goalHappened` and `gameIsFinished` hold back any turn that falls
 * due in the meantime. The score is checked and written out in every frame until the match is
 * finished.
 */
#include "games/soccer/match.h"

#include "games/soccer/computer.h"
#include "games/soccer/flick.h"
#include "games/soccer/glide.h"
#include "games/soccer/sounds.h"

namespace vantorel::soccer {
namespace {

constexpr int kGoalsToWin = 2;
constexpr double kHandOverPause = 0.5;
constexpr Vec2 kScorePunch{0.3f, 0.3f};
constexpr double kScorePunchSeconds = 0.6;

constexpr float kBannerFrom = 30;
constexpr float kBannerTo = -50;
constexpr float kBannerZ = -2;
constexpr float kBannerSpeed = 2;
constexpr double kBannerPause = 0.75;
constexpr double kBannerAfterlife = 1.5;

constexpr Vec2 ballStartingPosition = kCentreSpot;
constexpr float kLineUpSpeed = 0.6f;
constexpr double kTrailPause = 1;
constexpr double kKickOffPause = 2;

/// Before the result is shown, and again before the hub.
constexpr double kResultPause = 2;
constexpr int kShortestLull = 15;
constexpr int kLongestLull = 34;

// The numbers that `round` and setNewRound work with.
constexpr int roundOf(Side side) { return side == Side::Red ? 1 : 2; }

} // namespace

void GlobalGameManager::onCreate() {
    // These are static and keep their values from the last match, so they are reset here.
    goalHappened = gameIsFinished = false;
    round = roundOf(Side::Red);
    gameMode = Menu_Controller::AI_mode;
    playerAIController = scene().findTagged(PlayerAI::kTag);
    opponentAIController = scene().findTagged(OpponentAI::kTag);
    ball = scene().findTagged(kBallTag);

    // There are two blue teams, and one of them sits the match out.
    const bool twoPlayers = gameMode == kTwoPlayers;
    for (Object* disc : scene().findAllTagged(twoPlayers ? kComputerTag : kBlueTag))
        disc->setActive(false);
    opponentAIController->setActive(!twoPlayers);
}

void GlobalGameManager::onStart() {
    roundTurnManager();
    start(playCrowdChants());
}

void GlobalGameManager::onFrame() {
    if (!gameIsFinished) manageGameStatus();
}

void GlobalGameManager::roundTurnManager() {
    // A hand-over that was already waiting when a goal fell ends here, without giving anyone the
    // turn.
    if (!ballInPlay()) return;
    playersTurn = round == roundOf(Side::Red);
    opponentsTurn = !playersTurn;
    // Against the computer, people's discs are locked while blue is on turn. With two players the
    // flag is set for either side, and onTurn tells them apart.
    playerController::canShoot = playersTurn || gameMode == kTwoPlayers;
    OpponentAI::opponentCanShoot = opponentsTurn;
    cam->background = playersTurn ? redPlayer : bluePlayer;
    turnBanners.show(playersTurn ? Side::Red : Side::Blue);
}

void GlobalGameManager::setNewRound(int id) {
    for (const Side side : {Side::Red, Side::Blue}) {
        // `id` is compared, not `round`, so the loop cannot flip the turn twice. 1 gives 2, 2
        // gives 1, and another number leaves `round` alone.
        if (id == roundOf(side)) round = roundOf(opposite(side));
    }
    roundTurnManager();
}

Routine GlobalGameManager::managePostShoot(Side shooter) {
    for (const Stopwatch sinceShot; !sinceShot.passed(timeStepToAdvanceRound);) {
        co_await nextFrame();
        // managePostGoal decides the next turn after a goal, so this routine must not touch
        // `round` any more.
        if (goalHappened) co_return;
    }
    round = roundOf(opposite(shooter));
    co_await seconds(kHandOverPause);
    roundTurnManager();
}

// With its glides at speed 2, the banner takes 0.5 + 0.75 + 0.5 s and the line-up 3 s, so play
// resumes about 4.75 s after a goal.
Routine GlobalGameManager::managePostGoal(Side scorer) {
    const int formationIndex = random().below(FormationManager::formations);
    // Sets the flag and reads its old value in one step, so a second report before the kick-off is
    // not counted.
    if (std::exchange(goalHappened, true)) co_return;
    countGoal(scorer);
    co_await showGoalBanner();
    co_await lineUp(formationIndex);

    if (std::max(playerGoals, opponentGoals) > goalLimit) co_return finish();
    // Must come before roundTurnManager, which does nothing while the flag is set.
    goalHappened = false;
    roundTurnManager();
    playSfx(*startWistle);
}

void GlobalGameManager::countGoal(Side scorer) {
    ++CurrentGameRound;
    ++(scorer == Side::Red ? playerGoals : opponentGoals);
    const Label& score = *(scorer == Side::Red ? playerGoalsText : opponentGoalsText);
    punchScale(*score.object().parent(), kScorePunch, kScorePunchSeconds);
    round = roundOf(opposite(scorer));
    turnBanners.red->setActive(false);
    turnBanners.blue->setActive(false);

    AudioGoalHappend->play();
    object().get<AudioSource>().playOnce(*random().pick(goalHappenedSfx));
}

Routine GlobalGameManager::showGoalBanner() {
    const Ref<Object> banner = scene().spawn(goalPlane, {.at = {kBannerFrom, 0}, .z = kBannerZ});
    // x runs from 30 to 0 here and from 0 to -50 on the way out. Both poses refer to `banner`,
    // which lives in this routine until the glides are over.
    const Pose slideIn = [&](float s) { banner->setPosition(Vec2{kBannerFrom * (1 - s), 0}); };
    const Pose slideOut = [&](float s) { banner->setPosition(Vec2{kBannerTo * s, 0}); };
    co_await glide(kBannerSpeed, slideIn);
    co_await seconds(kBannerPause);
    co_await glide(kBannerSpeed, slideOut);
    destroy(*banner, kBannerAfterlife);
}

Routine GlobalGameManager::lineUp(int formationIndex) {
    // Only starts the slides. At speed 0.6 they take about 1.7 s, which the 3 s of pauses below
    // cover, so the discs are in place before the turn is given.
    playerAIController->get<PlayerAI>().changeFormation(formationIndex, kLineUpSpeed);
    if (gameMode == kAgainstComputer)
        opponentAIController->get<OpponentAI>().changeFormation(formationIndex, kLineUpSpeed);

    // Off before the ball jumps to the centre spot, or the trail would be drawn across the field.
    ball->get<Trail>().setEnabled(false);
    ball->get<Body>().placeAtRest(ballStartingPosition);
    co_await seconds(kTrailPause);
    ball->get<Trail>().setEnabled(true);
    co_await seconds(kKickOffPause);
}

void GlobalGameManager::manageGameStatus() {
    if (CurrentGameRound > goalLimit || std::max(playerGoals, opponentGoals) == kGoalsToWin)
        finish();
    // Comes after the check, so the winning goal still gets written in the frame that ends the
    // match.
    playerGoalsText->text = std::to_string(playerGoals);
    opponentGoalsText->text = std::to_string(opponentGoals);
}

void GlobalGameManager::finish() {
    // Stops onFrame from checking the score again, which would start the closing routine once more
    // in each frame.
    gameIsFinished = true;
    start(manageGameFinishState());
}

Routine GlobalGameManager::manageGameFinishState() {
    co_await seconds(kResultPause);
    audioFor->playOnce(*finishWistle);
    (playerGoals > opponentGoals ? RedWin_Panel : BlueWin_Panel)->setActive(true);
    co_await seconds(kResultPause);
    ReturnToHub();
}

Routine GlobalGameManager::playCrowdChants() {
    while (true) {
        object().get<AudioSource>().playOnce(*random().pick(crowdChants));
        // Counted from the start of the chant, not from its end.
        co_await seconds(random().whole(kShortestLull, kLongestLull));
    }
}

void GlobalGameManager::playSfx(const Sound& clip) { playUnlessBusy(object(), clip); }

void GlobalGameManager::playSfx(const Sound& clip, float vol) {
    // The volume stays set on the referee's source, which the chants and the goal sounds use too.
    object().get<AudioSource>().volume = vol;
    playSfx(clip);
}

} // namespace vantorel::soccer
