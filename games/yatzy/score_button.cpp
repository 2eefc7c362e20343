/*
 * Takes a box of the score card from offer to entry and adds up the match. offer shows a possible
 * score and enables the button, and a press then fixes that score, adds it to a side's total and
 * counts the entry. The entry that fills the card starts CheckGameWin, which compares the totals
 * and shows the result. Totals and count are shared by all boxes, so they are cleared once the
 * result is out.
 */
#include "games/yatzy/score_button.h"

#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

constexpr Colour kEnteredInk{0.1960784f, 0.1960784f, 0.1960784f, 1};
constexpr float kEffectScale = 0.9f;
constexpr double kEffectGrows = 0.3;
constexpr double kEffectShrinks = 0.2;
constexpr double kEffectLingers = 0.3;
constexpr double kLastEntryPause = 0.3;

constexpr Colour fadeOf(Side side) {
    return side == Side::Red ? AddScoreBtn::redfade : AddScoreBtn::bluefade;
}

} // namespace

void AddScoreBtn::OnClickAddScoreBtn(Ref<Label> gb) {
    DiceRollBtn& turns = *DiceRollBtn::instance;
    // The score exists only as the label's text, so offer() must have filled it: std::stoi throws
    // on an empty string.
    const int value = shownValue();
    ++count;
    // Closed before the signal below goes out, so that its listeners already see this box as
    // filled.
    canInteract = false;
    showEffect();
    kit::playInterfaceSound(value > 0 ? sounds::kPoint : sounds::kMiss);
    label().colour = kEnteredInk;
    turns.ActionTodisablebuttons.emit();

    // A filled box lies flat, so that it no longer looks like something to press.
    label().outline = 0;
    Shape& box = object().get<Shape>();
    box.outline = 0;
    box.shadow = {};

    if (const std::string& name = gb->object().name; name == kBlueTotal || name == kRedTotal) {
        const Side side = name == kBlueTotal ? Side::Blue : Side::Red;
        box.colour = fadeOf(side);
        int& total = side == Side::Blue ? firstPlayerScore : secondPlayerScore;
        total += value;
        gb->text = std::to_string(total);
    }
    // Two sides with 11 categories each make 22 entries.
    if (count == kEntries) {
        turns.matchOver = true;
        start(CheckGameWin());
    }
}

void AddScoreBtn::showEffect() const {
    Object& effect = object().findAbove<Canvas>()->object().spawn(
        DiceRollBtn::instance->addScoreEffect, {.at = object().position(), .scale = {}});
    scaleTo(effect, kEffectScale, kEffectGrows).then([&effect] {
        scaleTo(effect, 0, kEffectShrinks).then([&effect] { destroy(effect, kEffectLingers); });
    });
}

Routine AddScoreBtn::CheckGameWin() {
    co_await seconds(kLastEntryPause);
    // Both flags must be set before ShowResult, because GameComplete reads them as its screen
    // comes on. The totals may be cleared only after this comparison.
    DiceRollBtn::hasFirstPlayerWon = firstPlayerScore > secondPlayerScore;
    DiceRollBtn::isDraw = firstPlayerScore == secondPlayerScore;
    DiceRollBtn::instance->ShowResult();
    forgetEntries();
}

void AddScoreBtn::offer(int score) {
    label().colour = kWhite;
    label().text = std::to_string(score);
    button().interactable = true;
}

void AddScoreBtn::withdrawOffer() {
    label().colour = fadeOf(owner_).withAlpha(1);
    label().text.clear();
}

void AddScoreBtn::reopen() {
    withdrawOffer();
    object().get<Shape>().colour = fadeOf(owner_).withAlpha(1);
    button().interactable = false;
    canInteract = true;
}

Ref<AddScoreBtn> bestOpen(const ScoreButtons& buttons) {
    Ref<AddScoreBtn> best;
    for (const Ref<AddScoreBtn>& box : buttons) {
        // Each open box must hold an offer, or shownValue has no number to read. The strict
        // comparison keeps the first of equals, so 8, 25, 25 gives the first 25. With no open box
        // the result is empty.
        if (box->canInteract && (!best || box->shownValue() > best->shownValue())) best = box;
    }
    return best;
}

} // namespace vantorel::Yazzy
