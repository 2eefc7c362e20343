/*
 * Keeps both sides' points and the round, and closes the match. The round manager raises
 * `Current_Round` and hands in each change of points; `onFrame` watches the round and calls
 * `endMatch` once it passes the last. That stops the manager, shows the result and starts the
 * routine that leaves the scene.
 */
#include "games/sevenup/score.h"

#include "games/sevenup/match.h"
#include "games/sevenup/sounds.h"
#include "shell/shell.h"

namespace vantorel::sevenup {
namespace {

constexpr Vec2 kScorePunch{0.35f, 0.35f};
constexpr double kScorePunchSeconds = 0.5;
/// Both sides' scores change at the end of a round, so their two sounds are heard together.
constexpr float kScoreSoundGain = 0.6f;

} // namespace

void Score_7up::onStart() { showRound(); }

void Score_7up::onFrame() {
    // `ended_` keeps later frames from ending the match again, since `Current_Round` stays above
    // the limit.
    if (Current_Round > kRounds && !ended_) endMatch();
    if (!ended_) showRound();
}

void Score_7up::AddP1Score(int ScoreValue) { addScore(P1_Currentscore, *Red_Score, ScoreValue); }
void Score_7up::AddP2Score(int ScoreValue) { addScore(P2_Currentscore, *Blue_Score, ScoreValue); }

void Score_7up::addScore(int& points, Label& label, int change) {
    points += change;
    label.text = std::to_string(points);
    // A miss at zero points: the sound plays, but nothing pops, since the total has not moved.
    if (change == 0) {
        audioSource->playOnce(sounds::kMiss, kScoreSoundGain);
        return;
    }
    Object& badge = *label.object().parent();
    punchScale(badge, kScorePunch, kScorePunchSeconds);
    Object& pop = badge.spawn(pointsPop);
    // A negative number brings its own sign; a gain needs the plus.
    pop.get<Label>().text = change > 0 ? fmt::format("+{}", change) : std::to_string(change);
    if (change >= kSevenPoints) {
        audioSource->playOnce(kJackpotSound, kScoreSoundGain);
    } else {
        audioSource->playOnce(change > 0 ? sounds::kPoint : sounds::kMiss, kScoreSoundGain);
    }
}

void Score_7up::showRound() {
    const std::string round =
        fmt::format("Round {} of {}", std::min(Current_Round, kRounds), kRounds);
    for (const Ref<Label>& text : roundTexts) text->text = round;
}

// The bets are settled; the dice and the marks stay where they are for both to see.
void Score_7up::endMatch() {
    ended_ = true;
    if (GameManager_7up::instance) {
        // `NextRound` has just opened the buttons for a round that will not be played, and the
        // manager cannot close them once it is gone.
        GameManager_7up::instance->SetButtonState(false);
        destroy(*GameManager_7up::instance);
    }
    if (P1_Currentscore == P2_Currentscore) {
        drawPanel->setActive(true);
    } else {
        const bool red = P1_Currentscore > P2_Currentscore;
        WinningText->text = red ? "RED WIN" : "BLUE WIN";
        WinningCard->colour = colourOf(red ? Side::Red : Side::Blue);
        winPanel->setActive(true);
    }
    start(LeaveAfterResult());
}

Routine Score_7up::LeaveAfterResult() {
    co_await seconds(kResultSeconds);
    ReturnToHub();
    Exit_Button();
}

// Called on both ways out: after the result, and by the exit button before it goes home.
void Score_7up::Exit_Button() { destroyObjectOf(EffectsVol::instance); }

Routine Score_7up::WaitOneSec() {
    co_await seconds(1);
    if (GameManager_7up::instance) GameManager_7up::instance->gamesStarted = true;
}

} // namespace vantorel::sevenup
