/*
 * Runs a match from the countdown to the result. After the count, Blue gets the first turn and
 * onFrame starts its work: it turns full scores into leave to pot the black, and sets off the
 * computer's shot. During a shot, Foul and Pocket record in the shared shot state what happened,
 * and SwitchTurns reads that state once the balls are still. The black goes straight to EndGame,
 * which stops the frame work and leads back to the hub.
 */
#include "games/pool/match.h"

#include "games/common/dissolve.h"
#include "games/pool/cue.h"
#include "games/pool/menus.h"

namespace vantorel::pool {
namespace {

constexpr int kCountFrom = 3;
constexpr double kCountBeat = 0.7;
constexpr double kResultPause = 2;
constexpr float kVerdictGain = 0.6f;
/// Each score is written in the other side's colour.
constexpr Colour kRedScoreColour{0, 0, 1, 1};
constexpr Colour kBlueScoreColour{1, 0, 0, 1};

} // namespace

void Pool_GameManager::onCreate() {
    Instance = this;
    aiMode = Pool_PoolStaticClass::poolAiMode;
    difficulty = Pool_PoolStaticClass::poolAiDifficulty;
    showScores();
}

// Shows 3, 2 and 1 for 0.7 seconds each, so play opens after about 2.1 seconds.
Routine Pool_GameManager::countIn() {
    countPanel->setActive(true);
    for (int count = kCountFrom; count > 0; --count) {
        countdownText->text = std::to_string(count);
        co_await seconds(kCountBeat);
    }
    countPanel->setActive(false);
    activeTouch = activeGame = true;
    giveTurn(Side::Blue);
}

void Pool_GameManager::onFrame() {
    // Once EndGame has run, this also keeps the line for the computer mode below from giving touch
    // back to the person.
    if (!activeGame) return;
    if (redScore == kBallsInGroup) canPocketBlack = rPocketBl = true;
    if (blueScore == kBallsInGroup) canPocketBlack = bPocketBl = true;
    showScores();
    camera().background = currentPlayer == Side::Red ? blue : red;

    if (aiMode) activeTouch = !computersTurn();
    // The exchange raises the latch as it tests it, so AiHitBall runs once a turn. The turn is
    // checked first, or the latch would go up during the person's turn.
    if (computersTurn() && !std::exchange(aiHitOnce, true)) {
        logInfo("Ai shot");
        snooker->AiHitBall();
    }
}

void Pool_GameManager::showScores() {
    const auto show = [this](Label& label, int score, int& previous, Colour colour) {
        label.text = std::to_string(score);
        label.colour = colour;
        // Only a changed score makes the label bounce, so the 0 shown at creation stays still.
        if (std::exchange(previous, score) != score) start(ScaleTextAnimation(label.object()));
    };
    show(*redScoreText, redScore, previousRedScore, kRedScoreColour);
    show(*blueScoreText, blueScore, previousBlueScore, kBlueScoreColour);
}

bool Pool_GameManager::mayStrike(const Pool_Ball& ball) const {
    return ball.color == BallColor::Black ? onTheBlack() : ball.owner() == currentPlayer;
}

void Pool_GameManager::Foul() {
    if (shot.canFoul && !shot.safe) spoil(shot.isFoul);
}

void Pool_GameManager::Pocket(const Pool_Ball& ball) {
    if (ball.color == BallColor::Black) {
        // An early black hands the win to the other side: if Red pots it with six reds down, Blue
        // wins.
        EndGame(onTheBlack() ? currentPlayer : opposite(currentPlayer));
    } else if (ball.color == BallColor::White) {
        if (!shot.spoiled()) WhiteBall();
    } else {
        // The point goes to the ball's group, not the shooter, so Blue can pot Red's seventh ball
        // and put Red on the black.
        ++(ball.owner() == Side::Red ? redScore : blueScore);
        if (ball.owner() == currentPlayer) {
            shot.pottedOwn(currentPlayer) = true;
        } else if (!shot.isFoul) {
            WrongBall();
        }
    }
}

// The buzzer sounds once in a shot, for whatever goes wrong first.
void Pool_GameManager::spoil(bool& reason) {
    // The check has to come before the flag is raised, because the reason is itself one of the
    // flags that spoiled() reads.
    if (!shot.spoiled()) asFoul->playOnce(*clipF, kVerdictGain);
    reason = true;
}

void Pool_GameManager::SwitchTurns() {
    // If Red pots a red and then the white, redBallP is up but so is isWhite, and the turn passes
    // to Blue.
    const bool staysOn = shot.pottedOwn(currentPlayer) && !shot.spoiled();
    giveTurn(staysOn ? currentPlayer : opposite(currentPlayer));
}

// Runs even when the same side stays on, as lowering aiHitOnce is what lets the computer shoot
// again. The computer's own turn gets no banner or fade.
void Pool_GameManager::giveTurn(Side side) {
    currentPlayer = side;
    aiHit = aiHitOnce = false;
    if (computersTurn()) return;
    start(DissolveAnimation(side == Side::Red ? redImage : blueImage));
    selectionFx->StartFade();
}

void Pool_GameManager::EndGame(Side winner) {
    logInfo("{} Player Wins", winner == Side::Red ? "Red" : "Blue");
    (winner == Side::Red ? redWins : blueWins) = true;
    asEnd->playOnce(*clipE, kVerdictGain);
    activeTouch = activeGame = false;
    if (const Ref<Object>& panel = redWins ? redPanel : bluePanel) panel->setActive(true);
    after(kResultPause, ReturnToHub);
}

} // namespace vantorel::pool
