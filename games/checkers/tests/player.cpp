/*
 * Plays checkers by itself through the same taps a person makes. At random moments act copies the
 * board into a Sketch, lists the moves of the side on turn, and weighs each with some chance and,
 * for the careful seat, a look at the reply. It then taps one tile, so a move takes at least two
 * calls, the second of which sees the piece already in hand and chooses only its target.
 */
#include "tools/rig/player.h"

#include "games/checkers/game.h"
#include "games/checkers/pawn_mover.h"
#include "games/checkers/turns.h"

namespace vantorel::checkers {
namespace {

struct Option {
    TileIndex from;
    TileIndex to;
    std::optional<TileIndex> victim;
};

/// The board as the player pictures it, to try moves on without touching the real one.
class Sketch {
public:
    explicit Sketch(Object& board) : size_(sizeOfBoard(board)) {
        for (const IPawnProperties* pawn : board.findBelow<IPawnProperties>()) {
            pieces_.push_back({pawn->GetTileIndex(), pawn->PawnColor, pawn->IsKing});
        }
    }

    std::vector<Option> options(Side side) const {
        std::vector<Option> found;
        for (const Piece& piece : pieces_) {
            if (piece.side != side) continue;
            for (const TileIndex step : {TileIndex{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                const bool forward = (step.Row > 0) == (side == Side::Red);
                TileIndex to = piece.at + step;
                if (!piece.king && forward && isFree(to)) found.push_back({piece.at, to});
                for (; piece.king && isFree(to); to = to + step) found.push_back({piece.at, to});
                // After the king's loop, to is the first tile that is not free, so one test serves
                // men and kings. With R00 and b44 the loop adds 1,1 to 3,3 and stops at 4,4, and
                // the capture lands on 5,5. Beyond the edge on finds nothing.
                if (const Piece* met = on(to); met && met->side != side && isFree(to + step))
                    found.push_back({piece.at, to + step, to});
            }
        }
        return found;
    }

    Sketch after(const Option& option) const {
        Sketch next = *this;
        // An empty victim equals no tile, so a plain step removes nothing.
        std::erase_if(next.pieces_, [&](const Piece& piece) { return piece.at == option.victim; });
        std::ranges::find(next.pieces_, option.from, &Piece::at)->at = option.to;
        return next;
    }

    bool canCapture(Side side) const {
        return std::ranges::any_of(options(side),
                                   [](const Option& o) { return o.victim.has_value(); });
    }
    // The tile must hold a piece.
    bool isKing(TileIndex index) const { return on(index)->king; }

private:
    struct Piece {
        TileIndex at;
        Side side;
        bool king;
    };

    const Piece* on(TileIndex index) const {
        const auto found = std::ranges::find(pieces_, index, &Piece::at);
        return found == pieces_.end() ? nullptr : &*found;
    }
    bool isFree(TileIndex index) const {
        const auto [low, high] = std::minmax(index.Column, index.Row);
        return low >= 0 && high < size_ && !on(index);
    }

    int size_;
    std::vector<Piece> pieces_;
};

/// Takes what it can, brings its men forward and, when it takes care, leaves nothing to be taken.
class CheckersPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        // Scaled by the frame's time, so the pace does not hang on the frame rate: at 50 frames a
        // second the chance is 2.5 / 50 = 0.05 a frame.
        if (!Timer_Counter::instance->GameStart || !dice.chance(kTapsASecond * clock().realDelta()))
            return;
        Object& board = *scene().find("Board");
        const auto& turns = board.get<TurnHandler>();
        const auto& mover = board.get<PawnMover>();
        if (!turns.awaitsPerson() || mover.isPawnMoving) return;

        const std::optional<Option> choice = choose(Sketch(board), turns.GetTurn(), mover);
        if (!choice) return;
        const TileIndex tile = mover.lastClickedPawn ? choice->to : choice->from;
        rig.tap(board.get<TileGetter>().GetTile(tile).object());
    }

private:
    static constexpr float kTapsASecond = 2.5f;

    /// With a piece in hand, the choice is among that piece's moves.
    std::optional<Option> choose(const Sketch& sketch, Side side, const PawnMover& mover) {
        // The seed decides which seat is careless, so that matches end, and either way.
        const bool careful = (side == Side::Red) == (seed % 2 == 1);
        std::optional<Option> choice;
        float best = std::numeric_limits<float>::lowest();
        for (const Option& option : sketch.options(side)) {
            if (mover.lastClickedPawn && option.from != mover.lastClickedPawn->GetTileIndex())
                continue;
            // With chance below 2, the careful seat prefers a capture worth 10 to a step worth 3
            // at most. The careless seat may draw 15 for a step and 3 for a capture, and then
            // passes the capture by.
            float worth = dice.real(0, careful ? 2 : 20);
            if (option.victim) worth += 10;
            if (!sketch.isKing(option.from)) worth += 1;
            // A capture that is answered still keeps 10 - 8 = 2, while a step into a capture falls
            // below zero.
            if (careful && sketch.after(option).canCapture(opposite(side))) worth -= 8;
            if (worth <= best) continue;
            best = worth;
            choice = option;
        }
        return choice;
    }
};

// The test of a whole match looks this script up by the game's name.
const Enlisted<CheckersPlayer>
    kScript({.game = kGame.name, .limit = 900, .endless = true, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::checkers
