#pragma once

#include "games/checkers/board.h"

namespace vantorel::checkers {

class PawnMover;

/// On a tile that is seen: passes a tap on to the board.
class TileClickDetector : public Component {
public:
    /// The tap itself, which the computer makes too.
    void ClickTile() const;
    void ChildPawnClicked() const;

    void onCreate() override;
    void onPress(const Touch& /*touch*/) override { touched(); }

private:
    /// A finger counts only while a person is on turn.
    void touched() const;

    Ref<TileProperties> tileProperties;
    Ref<PawnMover> pawnMover;
};

/// On a piece that is seen: a tap on it is a tap on its tile.
class PawnClickDetector : public Component {
public:
    void onPress(const Touch& touch) override;
};

} // namespace vantorel::checkers
