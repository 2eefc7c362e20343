/*
 * Runs the match as a chain of states. The first serve turns COUNTING into GAME, and a goal sets
 * RESET, or GAMEOVER if it wins. The goal adds the score before it calls `returnToCentre`, so
 * `bringBallBack` can tell whether the match is over. Otherwise that routine passes through
 * COUNTING back to GAME.
 */
#include "games/beachball/match.h"

#include "games/beachball/ball.h"

namespace vantorel::BeachBallGame {
namespace {

constexpr double kFirstServe = 4;
constexpr double kCountdownSeconds = 2.5;
constexpr double kBallShrink = 1;
constexpr double kBallGrow = 1;
constexpr double kPauseBetweenPoints = 2.5;
constexpr double kResultSeconds = 2;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.3f}, .seconds = 0.6};

} // namespace

// Both conditions must hold: 3 to 1 wins, 3 to 2 plays on, and 4 to 2 wins.
std::optional<Side> winnerOf(int redScore, int blueScore) {
    if (redScore >= kRoundsToWin && redScore - blueScore >= kScoreDifferenceToWin) return Side::Red;
    if (blueScore >= kRoundsToWin && blueScore - redScore >= kScoreDifferenceToWin)
        return Side::Blue;
    return std::nullopt;
}

void GameManagerBeachBall::onStart() {
    gameState = GAMESTATE::COUNTING;
    // Without a menu object the level stays at its default, MEDIUM.
    if (BeachBallMenuManager::Instance) mode = BeachBallMenuManager::Instance->mode;
    after(kFirstServe, handler(&GameManagerBeachBall::StartGame));
    // The countdown's "go" falls on the first serve.
    after(kFirstServe - kCountdownSeconds, [countdown = countdown] {
        if (countdown) countdown->setActive(true);
    });
    BannerAd::ShowBannerAd();
}

void GameManagerBeachBall::StartGame() {
    if (gameState == GAMESTATE::COUNTING) gameState = GAMESTATE::GAME;
}

void GameManagerBeachBall::addScore(Side side, int score) {
    int& total = side == Side::Red ? redScore : blueScore;
    total += score;
    kit::showScore(*(side == Side::Red ? redScoreText : blueScoreText), total, kScoreSwell);
    // Set before the check for a winner, which may replace it with GAMEOVER; the other order would
    // undo the win.
    gameState = GAMESTATE::RESET;
    CheckForWinner();
}

void GameManagerBeachBall::CheckForWinner() {
    const std::optional<Side> winner = winnerOf(redScore, blueScore);
    if (!winner) return;
    logInfo("{} Win", *winner == Side::Red ? "Red" : "Blue");
    gameState = GAMESTATE::GAMEOVER;
    roundNoScript->setActive(false);
    (*winner == Side::Red ? redWinPanel : blueWinPanel)->setActive(true);
    after(kResultSeconds, ExitHome);
}

void GameManagerBeachBall::returnToCentre(BeachBall& ball) {
    // Two of these routines at once would both move the ball and set the state, so the earlier one
    // is stopped first.
    resume_.cancel();
    resume_ = start(bringBallBack(ball));
}

Routine GameManagerBeachBall::bringBallBack(Ref<BeachBall> ball) {
    roundNoScript->setActive(false);
    const Tween shrink = scaleTo(ball->object(), 0, kBallShrink);
    co_await shrink;
    // Tested after the shrinking, so the ball still vanishes on the winning goal but is not
    // brought back.
    if (gameState == GAMESTATE::GAMEOVER) co_return;

    Object& body = ball->object();
    // Switching the ball off and on around the move makes its `onEnable` run again at the centre.
    body.setActive(false);
    body.setPosition(Vec3{});
    body.setActive(true);
    // Goals ignore the ball until this is set, so it must follow the move out of the goal.
    ball->inPlay = true;
    const Tween grow = scaleTo(body, kBallScale, kBallGrow);
    co_await grow;

    gameState = GAMESTATE::COUNTING;
    // Each goal adds 1, so at 1 to 0 the next round is 1 + 0 + 1 = 2.
    const std::string round = fmt::format("Round {}", redScore + blueScore + 1);
    for (const Ref<Label>& text : roundNoTexts) text->text = round;
    roundNoScript->setActive(true);
    co_await seconds(kPauseBetweenPoints);
    roundNoScript->setActive(false);
    gameState = GAMESTATE::GAME;
}

void GameManagerBeachBall::ExitHome() {
    ReturnToHub();
    destroyObjectOf(BeachBallMenuManager::Instance);
}

} // namespace vantorel::BeachBallGame
