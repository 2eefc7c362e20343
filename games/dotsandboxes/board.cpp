/*
 * Carries a move from the tap to its results. A released touch draws a line, which asks the boxes
 * on its two sides whether they are full; a filled box scores and keeps the turn, otherwise the
 * turn passes. A filled box may also start a routine that draws the next line of a chain through
 * the same method. The remaining queries about free lines and chains serve the computer's choice.
 */
#include "games/dotsandboxes/board.h"

#include "games/dotsandboxes/match.h"
#include "games/dotsandboxes/sounds.h"

namespace vantorel::dotsandboxes {
namespace {

constexpr double kGrowSeconds = 0.25;
constexpr double kChainBeat = 0.2;

} // namespace

void DotandSqure_LIneForSqure::onRelease(const Touch& touch) {
    const bool slidOff = touch.dragged && !object().get<Collider>().contains(touch.world());
    if (!touch.cancelled() && !slidOff && match().takesTaps()) SelctingLine();
}

void DotandSqure_LIneForSqure::SelctingLine() {
    // Any move, even onto a line already drawn, ends the highlight of the one before it.
    match().fadeLatest();
    if (std::exchange(LineActive, true)) return;
    // Takes the colour of the side to move, so it must come before the turn can pass.
    match().markAsLatest(*this);
    growIn();

    int boxes = 0;
    bool chainGoesOn = false;
    for (const Ref<Box>& box : {squre2, Squre1}) {
        if (!box || !box->AllLineFill()) continue;
        ++boxes;
        // Plain assignment loses nothing: true means the box across still has a free line, so that
        // box is not full and the loop skips it. If the line fills both boxes, neither has a line
        // to go on with.
        chainGoesOn = box->AutoCollecting(*this);
    }
    match().audioSource->playOnce(boxes > 0 ? kBoxSound : kLineSound);
    if (boxes > 0) {
        match().award(boxes);
    } else {
        match().passTurn();
    }
    // While a chain goes on, its routine draws the next line, and the last line of the chain
    // prompts the computer instead.
    if (!chainGoesOn) match().promptComputer();
}

void DotandSqure_LIneForSqure::growIn() {
    const Vec2 whole = object().scale();
    const bool upright = whole.x <= whole.y;
    object().setScale(upright ? Vec2{kLineThickness, 0} : Vec2{0, kLineThickness});
    scaleTo(object(), whole, kGrowSeconds);
}

void DotandSqure_SqureFilerLine::onStart() {
    const auto adopt = [this](const Ref<Object>& row, int offset) -> BoardLine& {
        // Neighbouring boxes share a line: the first to start takes `Squre1`, the second `squre2`.
        // With `Checkno` 2, a box adopts children 2, 3 and 4 of its row and child 3 of the row
        // below.
        auto& line = row->childAt(Checkno + offset).get<BoardLine>();
        (line.Squre1 ? line.squre2 : line.Squre1) = this;
        return line;
    };
    squre.Line = {adopt(squre.Contains1, 0), adopt(squre.Contains1, 1), adopt(squre.Contains1, 2),
                  adopt(squre.Contains2, 1)};
}

int DotandSqure_SqureFilerLine::NoOfLineRemaining() const {
    return static_cast<int>(std::ranges::count(squre.Line, false, &BoardLine::LineActive));
}

Box* DotandSqure_SqureFilerLine::OtherSideSqure(const BoardLine& line) const {
    return (line.Squre1 == this ? line.squre2 : line.Squre1).get();
}

BoardLine* DotandSqure_SqureFilerLine::firstFreeLine(const BoardLine* except) const {
    for (const Ref<BoardLine>& line : squre.Line) {
        if (!line->LineActive && line != except) return line.get();
    }
    return nullptr;
}

BoardLine* DotandSqure_SqureFilerLine::LastLinecheck() const {
    if (squreFilled) return nullptr;
    BoardLine* line = firstFreeLine();
    return line ? line : squre.Line.back().get();
}

BoardLine* DotandSqure_SqureFilerLine::FindRandomEmtyLine() const {
    if (squreFilled) return nullptr;
    const auto anyLine = [this] { return random().pick(squre.Line).get(); };
    const auto isSafe = [this](const BoardLine& line) {
        const Box* across = OtherSideSqure(line);
        return !line.LineActive && (!across || across->NoOfLineRemaining() > kLinesOfALink);
    };
    BoardLine* line = anyLine();
    // The level sets how many fresh picks a risky line gets; after that any free line will do. The
    // loop below ends because a box that is not filled has a free line.
    for (int tries = 0; tries < match().mode && !isSafe(*line); ++tries) line = anyLine();
    while (line->LineActive) line = anyLine();
    return line;
}

// Steps from box to box while the next has exactly two free lines, the one crossed and one onward.
// Three links in a row between borders, entered from the first towards the second, give 1, 2, then
// 3 at the far border.
int DotandSqure_SqureFilerLine::NoofSqure(const Box& statingsqure, const BoardLine& line,
                                          int no) const {
    const Box* next = OtherSideSqure(line);
    const BoardLine* onward = next ? next->FineAnotherEmtyLine(line) : nullptr;
    const bool ends = !onward || next == &statingsqure || next->NoOfLineRemaining() > kLinesOfALink;
    return ends ? no + 1 : next->NoofSqure(statingsqure, *onward, no + 1);
}

bool DotandSqure_SqureFilerLine::AllLineFill() {
    if (NoOfLineRemaining() > 0) return false;
    squreFilled = true;
    SqureImage->picture = emblemOf(match().mover());
    SqureImage->object().setScale(0);
    scaleTo(SqureImage->object(), kFilledScale, kGrowSeconds);
    return true;
}

bool DotandSqure_SqureFilerLine::AutoCollecting(const BoardLine& line) {
    const Box* next = OtherSideSqure(line);
    BoardLine* last = next ? next->FineAnotherEmtyLine(line) : nullptr;
    if (!last || next->NoOfLineRemaining() > 1) return false;
    match().automaticLine = start(CorotineColecting(last));
    return true;
}

Routine DotandSqure_SqureFilerLine::CorotineColecting(Ref<BoardLine> line) {
    co_await seconds(kChainBeat);
    line->SelctingLine();
}

std::string emblemOf(Side side) {
    return side == Side::Red ? "dotsandboxes/heart_box" : "dotsandboxes/star_box";
}

} // namespace vantorel::dotsandboxes
