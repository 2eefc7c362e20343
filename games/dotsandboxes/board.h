#pragma once

#include "shell/shell.h"

namespace vantorel::dotsandboxes {

/// The board is this many boxes each way.
inline constexpr int kBoxesAcross = 5;
inline constexpr int kBoxes = kBoxesAcross * kBoxesAcross;
inline constexpr int kLinesOfABox = 4;
/// A box with this many free lines is a link of a chain: one more line gives it away.
inline constexpr int kLinesOfALink = 2;
inline constexpr float kLineThickness = 0.15f;
/// The scale at which a box's picture fits its cell.
inline constexpr float kFilledScale = 1.5f;

class DotandSqure_SqureFilerLine;

/// The line between two neighbouring dots. Its object is a unit square, stretched by its scale.
class DotandSqure_LIneForSqure : public Component {
public:
    /// It has been drawn.
    bool LineActive = false;
    Ref<Sprite> LineImage;
    /// Its boxes. A line of the border has only the first.
    Ref<DotandSqure_SqureFilerLine> Squre1;
    Ref<DotandSqure_SqureFilerLine> squre2;

    /// Draws it for the side to move, unless it is drawn already.
    void SelctingLine();

    void onStart() override { LineImage = object().get<Sprite>(); }
    void onRelease(const Touch& touch) override;

private:
    void growIn();
};

using BoardLine = DotandSqure_LIneForSqure;

struct SqureContines {
    /// Left, top, right and bottom.
    std::array<Ref<BoardLine>, kLinesOfABox> Line;
    /// The row that has the first three as neighbouring children, and the row below it.
    Ref<Object> Contains1;
    Ref<Object> Contains2;
};

struct BoxOptions {
    /// The index of its left line among the children of its row.
    int Checkno = 0;
    Ref<Sprite> SqureImage;
    SqureContines squre;
};

/// A box. Whoever draws its fourth line takes it.
class DotandSqure_SqureFilerLine : public With<BoxOptions> {
public:
    bool squreFilled = false;

    int NoOfLineRemaining() const;
    /// The box across one of its lines, or null at the border.
    DotandSqure_SqureFilerLine* OtherSideSqure(const BoardLine& line) const;
    /// Its first free line other than `line`, or null.
    BoardLine* FineAnotherEmtyLine(const BoardLine& line) const { return firstFreeLine(&line); }
    /// The line that completes a box with three sides; null once it is filled.
    BoardLine* LastLinecheck() const;
    /// A free line at random, or null once it is filled. The higher the level, the less likely it
    /// is to be one that gives the box next door its third side.
    BoardLine* FindRandomEmtyLine() const;
    /// `no`, plus the length of the chain that runs from this box through `line`. A ring is counted
    /// until it is back at `statingsqure`.
    int NoofSqure(const DotandSqure_SqureFilerLine& statingsqure, const BoardLine& line,
                  int no) const;

    /// If all its lines are drawn, fills it for the side to move and returns true.
    bool AllLineFill();
    /// For a box just filled by `line`: if the box across that now needs only one line, sets it to
    /// be drawn too and returns true. So a chain collects itself.
    bool AutoCollecting(const BoardLine& line);

    void onStart() override;

private:
    Routine CorotineColecting(Ref<BoardLine> line);
    BoardLine* firstFreeLine(const BoardLine* except = nullptr) const;
};

using Box = DotandSqure_SqureFilerLine;

/// What a side's boxes show: hearts for red, stars for blue.
std::string emblemOf(Side side);

} // namespace vantorel::dotsandboxes
