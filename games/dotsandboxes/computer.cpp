/*
 * Plays the computer's move after a short pause: it completes a box if it notices one, else picks
 * a line from sampled boxes. Either way the move ends in `SelctingLine`, which scores, passes the
 * turn or prompts the next move.
 */
#include "games/dotsandboxes/computer.h"

#include "games/dotsandboxes/match.h"

namespace vantorel::dotsandboxes {
namespace {

constexpr double kThinkingSeconds = 0.5;
// Each of these is multiplied by the level's value.
constexpr int kPercentToSeeABox = 50;
constexpr int kSafeBoxTries = 4;
constexpr int kChainSamples = 3;

bool isLink(const Box& box) { return box.NoOfLineRemaining() == kLinesOfALink; }

/// How much drawing `line` of a link would give away: its chain, measured in both directions.
int chainThrough(const Box& link, const BoardLine& line) {
    // Both directions count the link itself, so a chain of three gives 4 and a ring of four gives
    // 8.
    return link.NoofSqure(link, line, 0) + link.NoofSqure(link, *link.FineAnotherEmtyLine(line), 0);
}

} // namespace

Routine DotandSqure_Bot::BotTurn() {
    co_await seconds(kThinkingSeconds);
    // The computer is prompted even after it fills the last box, and the searches below would then
    // never end.
    if (!match().boardIsFull() && !takeABox()) CheckLIne();
}

bool DotandSqure_Bot::takeABox() {
    if (random().below(100) >= kPercentToSeeABox * match().mode) return false;
    const auto box = std::ranges::find(squre, 1, &Box::NoOfLineRemaining);
    if (box == squre.end()) return false;
    (*box)->LastLinecheck()->SelctingLine();
    return true;
}

const Box& DotandSqure_Bot::lookForSafeBox() const {
    const int tries = kSafeBoxTries * match().mode;
    const Box* box = &anyBox();
    for (int tried = 0; tried < tries && box->NoOfLineRemaining() <= kLinesOfALink; ++tried)
        box = &anyBox();
    while (box->squreFilled) box = &anyBox();
    return *box;
}

void DotandSqure_Bot::CheckLIne() {
    const Box* chosen = &lookForSafeBox();
    BoardLine* line = chosen->FindRandomEmtyLine();
    for (int sample = 0; sample < kChainSamples * match().mode; ++sample) {
        const Box& rival = anyBox();
        // Only links are compared; a chosen box with more free lines is kept.
        if (!isLink(rival) || !isLink(*chosen)) continue;
        BoardLine* lastCheck = rival.FindRandomEmtyLine();
        if (chainThrough(rival, *lastCheck) < chainThrough(*chosen, *line)) {
            chosen = &rival;
            line = lastCheck;
        }
    }
    line->SelctingLine();
}

} // namespace vantorel::dotsandboxes
