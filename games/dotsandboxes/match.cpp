/*
 * Keeps the state of a match: whose turn it is, both scores, the latest line and the running
 * chain. Lines report to it through `award` or `passTurn`, and it prompts the computer when that
 * side is to move. The match opens when the countdown ends, and closes on a full board with a
 * pause before the hub.
 */
#include "games/dotsandboxes/match.h"

#include "games/common/bot_mode_menu.h"

namespace vantorel::dotsandboxes {
namespace {

constexpr double kResultPause = 2;
constexpr float kScorePopScale = 1.3f;
constexpr double kScorePopSeconds = 0.2;
/// At the end the tallies move out this far, to be read beyond the result's cards.
constexpr float kFinalTallyReach = 860;
constexpr double kTallySlideSeconds = 0.25;

} // namespace

void DotandSqure_GameManager::onStart() {
    // Read before `GameStat` runs, since that destroys the level's holder once play starts.
    mode = forChosenLevel({Easy, medium, Hard}, None);
    start(GameStat());
}

Routine DotandSqure_GameManager::GameStat() {
    co_await until([] { return Timer_Counter::instance->GameStart; });
    BannerAd::ShowBannerAd();
    destroyObjectOf(BotMode_Findmatch::instance);
}

// A tap ahead of a chain's next line could pass the turn, and the rest of the chain with it.
bool DotandSqure_GameManager::takesTaps() const {
    return Timer_Counter::instance->GameStart && !computerIsToMove() && !automaticLine.running();
}

void DotandSqure_GameManager::fadeLatest() const {
    // There is no latest line before the first move.
    if (privousline) privousline->LineImage->colour = blackColor;
}

void DotandSqure_GameManager::markAsLatest(BoardLine& line) {
    privousline = line;
    line.LineImage->colour = PlayerRedTurn ? Redcolor : bluecolr;
}

void DotandSqure_GameManager::award(int boxes) {
    int& score = PlayerRedTurn ? RedsqureScore : BluescqueScore;
    score += boxes;
    scoreLabel(mover()).text = std::to_string(score);
    scoreBadge(mover()).setScale(kScorePopScale);
    scaleTo(scoreBadge(mover()), 1, kScorePopSeconds);
    // Checked after the score is added, so the last box counts in the result.
    if (boardIsFull()) GameOver();
}

void DotandSqure_GameManager::passTurn() {
    PlayerRedTurn = !PlayerRedTurn;
    bG->background = groundOf(mover());
    turns.show(mover());
}

void DotandSqure_GameManager::promptComputer() {
    if (computerIsToMove()) bot->start(bot->BotTurn());
}

// Comes only once all 25 boxes are taken. An odd number cannot be shared equally, so comparing the
// scores always finds a winner.
void DotandSqure_GameManager::GameOver() {
    audioSource->playOnce(*Winsclip);
    BannerAd::HidBannerAd();
    start(LoadLevelAfterDelay(kResultPause));

    (RedsqureScore < BluescqueScore ? BlueWin : RedWin)->setActive(true);
    (PlayerRedTurn ? turns.red : turns.blue)->setActive(false);
    for (const Side side : {Side::Red, Side::Blue}) {
        Object& tally = *scoreBadge(side).parent();
        moveLocalTo(tally, {0, kFinalTallyReach * endOf(side)}, kTallySlideSeconds);
    }
}

Routine DotandSqure_GameManager::LoadLevelAfterDelay(double time) {
    co_await seconds(time);
    // The hub is shown upright, so the screen is turned before leaving.
    screen().orientation = Orientation::Portrait;
    ReturnToHub();
}

void DotandSqure_GameManager::Exit_Button() {
    ReturnToHub();
    // During the countdown the level's holder is still there.
    destroyObjectOf(BotMode_Findmatch::instance);
}

} // namespace vantorel::dotsandboxes
