#include "games/beachball/goal.h"

#include "games/beachball/ball.h"
#include "games/beachball/match.h"

namespace vantorel::BeachBallGame {

void WinnerCheckPoint::onTriggerEnter(Collider& other) {
    if (other.object().tag != kBallTag) return;
    BeachBall* ball = other.object().find<BeachBall>();
    GameManagerBeachBall& match = GameManagerBeachBall::Instance();
    // A ball on its way back scores nothing, and neither does one after the match.
    if (!ball || !ball->inPlay || match.gameState == GAMESTATE::GAMEOVER) return;
    ball->inPlay = false;

    if (object().tag == "red") match.SetScoreRedPlayer(1);
    if (object().tag == "blue") match.SetScoreBluePlayer(1);
    starAnimation->setActive(true);
    if (soundEffect && audioSource) audioSource->playOnce(*soundEffect);
    match.returnToCentre(*ball);
}

} // namespace vantorel::BeachBallGame
