#pragma once

#include "games/checkers/containers.h"
#include "games/checkers/rules.h"

// The computer thinks by doing and undoing moves on a board of its own, out of sight.
namespace vantorel::checkers {

/// One step or one jump: every capture of a chain is a move of its own.
struct Move {
    TileIndex From;
    TileIndex To;

    // Filled in by doing the move.
    Ref<IPawnProperties> CapturedPawn;
    /// The same piece can capture again.
    bool IsMulticapturing = false;
    bool WasPawnPromoted = false;

    /// Red's pieces less blue's, after the best play that the search found.
    int Score = 0;
};

/// Moves the pieces of the computer's board. One that is taken is only switched off.
class AIPawnMover : public RulesUser {
public:
    void DoMove(Move& move);
    void UndoMove(const Move& move);
};

/// Keeps the tree of what may follow the last move, and chooses blue's move from it. It expects
/// red never to start a capture, and values a king as a man.
class MoveTreeBuilder : public RulesUser {
public:
    using Node = TreeNode<Move>;

    int moveTreeDepth = 1;

    /// Thinks about the answers to red's move, and plays that move for good.
    void DoPlayerMove(Move playerMove);
    bool HasNextMove() const { return !moveTree.Children.empty(); }
    /// The best move, played for good. If its chain goes on, the tree then holds the next captures.
    Move ChooseNextCPUMove();
    /// Of equally good moves the first, which is a random one.
    Move ChooseOptimalCPUMove() const;

    /// Grows the tree from a move that has not been done yet.
    void CreateMoveTree(const Move& initialMove);
    void DoMove(Move& move);
    void UndoMove(const Move& move);

    void onCreate() override;

private:
    void AddMovesToTreeNode(Node& node, int depth, int alpha, int beta);
    /// With the node's move done: adds the moves that follow it, and gives it the best one's score.
    void addChildren(Node& node, int depth, int alpha, int beta);
    int& countOf(PawnColor color) {
        return color == PawnColor::Red ? whitePawnsCount : blackPawnsCount;
    }

    Ref<AIPawnMover> aiPawnMover;
    Node moveTree{Move{}};
    int whitePawnsCount = 0;
    int blackPawnsCount = 0;
};

} // namespace vantorel::checkers
