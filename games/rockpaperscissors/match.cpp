#include "games/rockpaperscissors/match.h"

#include "games/rockpaperscissors/round.h"

namespace vantorel::rockpaperscissors {
namespace {

/// A round that breaks the tie in sudden death shows its result before the next scene loads, so
/// the end waits this long into that scene.
constexpr double kSuddenDeathPause = 2;
constexpr double kResultPause = 2;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.35f}};

} // namespace

// Each round's scene brings a copy; the first stays, with its labels, panels and exit button.
void ScoreRound_RPC::onCreate() {
    if (scene().findAll<ScoreRound_RPC>().size() >= 2) {
        object().setActive(false);
        destroy(object());
        return;
    }
    object().keepAcrossLoads();
}

void ScoreRound_RPC::onFrame() {
    if (ended_ || P1_Currentscore == P2_Currentscore) return;
    if (Current_Round == kRounds + 1) {
        EndSequence();
    } else if (Current_Round > kRounds + 1 && !std::exchange(endQueued_, true)) {
        after(kSuddenDeathPause, handler(&ScoreRound_RPC::EndSequence));
    }
}

void ScoreRound_RPC::addScore(Side side, int points) {
    std::int32_t& score = side == Side::Red ? P1_Currentscore : P2_Currentscore;
    score += points;
    kit::showScore(*(side == Side::Red ? Red_Score : Blue_Score), score, kScoreSwell);
    audioSource->playOnce(sounds::kPoint);
}

void ScoreRound_RPC::EndSequence() {
    if (std::exchange(ended_, true)) return;
    // The buttons would call a manager that is about to go.
    if (const Ref<GameManager_RPC> round = GameManager_RPC::instance) {
        round->SetButtonState(false);
        destroy(round->object());
    }
    (P1_Currentscore > P2_Currentscore ? redPanel : bluePanel)->setActive(true);
    after(kResultPause, handler(&ScoreRound_RPC::LeaveForHub));
}

void ScoreRound_RPC::LeaveForHub() {
    ReturnToHub();
    destroyObjectOf(EffectsVol::instance);
    destroy(object());
}

void ScoreRound_RPC::Exit_Button() { LeaveForHub(); }

} // namespace vantorel::rockpaperscissors
