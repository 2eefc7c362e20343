/*
 * Searches blue's replies by minimax with alpha-beta cuts. Each node does its move on the
 * computer's board, scores the position or the moves that follow, and undoes the move, so a search
 * leaves the board as it found it. The moves that were really played are then done once more and
 * stay. Scores are red's count less blue's, so red picks the highest and blue the lowest. The
 * counts change along with the board, so moves must go through the builder's DoMove and UndoMove.
 */
#include "games/checkers/move_tree.h"

#include "games/checkers/menus.h"

namespace vantorel::checkers {
namespace {

// Returns a shuffled copy: a std::list cannot be shuffled in place, and the loops go on over it
// while moves are done and undone.
template <class Items>
auto inRandomOrder(const Items& items) {
    std::vector shuffled(items.begin(), items.end());
    random().shuffle(shuffled);
    return shuffled;
}

void put(IPawnProperties& pawn, const TileProperties& tile) {
    pawn.object().setParent(&tile.object(), Keep::Local);
}

IPawnProperties& pawnOn(const TileProperties& tile) {
    return *Ref<IPawnProperties>(tile.GetPawn());
}

} // namespace

void AIPawnMover::DoMove(Move& move) {
    IPawnProperties& pawn = pawnOn(tileGetter->GetTile(move.From));
    const TileProperties& target = tileGetter->GetTile(move.To);
    // Judged before the piece is moved, because the validator measures from the tile it stands on.
    const bool captures = pawnMoveValidator->IsCapturingMove(pawn, target);
    put(pawn, target);
    if (captures) {
        // Must be read before PawnHasCapturingMove below, whose own checks overwrite the noted
        // victim.
        move.CapturedPawn = pawnMoveValidator->GetPawnToCapture();
        move.CapturedPawn->object().setActive(false);
    }
    const bool wasKing = pawn.IsKing;
    promotionChecker->CheckPromotion(pawn);
    move.WasPawnPromoted = pawn.IsKing && !wasKing;
    // Comes after the promotion, so a man crowned by this capture is tested as a king.
    move.IsMulticapturing = captures && moveChecker->PawnHasCapturingMove(pawn);
}

void AIPawnMover::UndoMove(const Move& move) {
    IPawnProperties& pawn = pawnOn(tileGetter->GetTile(move.To));
    put(pawn, tileGetter->GetTile(move.From));
    // The victim was never taken off its tile, so switching it on restores it.
    if (move.CapturedPawn) move.CapturedPawn->object().setActive(true);
    if (move.WasPawnPromoted) pawn.IsKing = false;
}

void MoveTreeBuilder::onCreate() {
    RulesUser::onCreate();
    aiPawnMover = object().get<AIPawnMover>();
    if (Difficulties_Modes::instance) moveTreeDepth = Difficulties_Modes::instance->ModesValue;
    for (const PawnColor color : {PawnColor::Red, PawnColor::Blue}) {
        countOf(color) = static_cast<int>(moveChecker->pawnsOf(color).size());
    }
}

void MoveTreeBuilder::DoPlayerMove(Move playerMove) {
    CreateMoveTree(playerMove);
    DoMove(playerMove);
}

Move MoveTreeBuilder::ChooseNextCPUMove() {
    // A copy, since CreateMoveTree replaces the tree that holds the original. The new tree must
    // also be grown before the move is done for good, as the search does it itself.
    Move move = ChooseOptimalCPUMove();
    if (move.IsMulticapturing) CreateMoveTree(move);
    logInfo("Moving in move{}", move.Score);
    logInfo("Moving in move({}, {})  ({}, {})", move.From.Column, move.From.Row, move.To.Column,
            move.To.Row);
    DoMove(move);
    return move;
}

Move MoveTreeBuilder::ChooseOptimalCPUMove() const {
    const auto scoreOf = [](const Node& node) { return node.Value.Score; };
    // Needs at least one child, so ask HasNextMove first. Taking the first of equals matters: a
    // later reply that was cut off may show the same score and really be worse for blue.
    return std::ranges::min_element(moveTree.Children, {}, scoreOf)->Value;
}

void MoveTreeBuilder::DoMove(Move& move) {
    aiPawnMover->DoMove(move);
    if (move.CapturedPawn) --countOf(move.CapturedPawn->PawnColor);
}

void MoveTreeBuilder::UndoMove(const Move& move) {
    aiPawnMover->UndoMove(move);
    if (move.CapturedPawn) ++countOf(move.CapturedPawn->PawnColor);
}

void MoveTreeBuilder::CreateMoveTree(const Move& initialMove) {
    moveTree = Node(initialMove);
    AddMovesToTreeNode(moveTree, moveTreeDepth, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

void MoveTreeBuilder::AddMovesToTreeNode(Node& node, int depth, int alpha, int beta) {
    DoMove(node.Value);
    node.Value.Score = whitePawnsCount - blackPawnsCount;
    // At depth 1 blue's replies are scored by count alone; at depth 3 the search sees blue, red,
    // blue. Each jump of a chain uses up a level too.
    if (depth > 0) addChildren(node, depth, alpha, beta);
    UndoMove(node.Value);
}

void MoveTreeBuilder::addChildren(Node& node, int depth, int alpha, int beta) {
    IPawnProperties& moved = pawnOn(tileGetter->GetTile(node.Value.To));
    const bool chain = node.Value.IsMulticapturing;
    const PawnColor side = chain ? moved.PawnColor : opposite(moved.PawnColor);
    // For red this holds only inside a chain, because PawnsHaveCapturingMove answers yes for the
    // computer's side alone.
    const bool captures = chain || moveChecker->PawnsHaveCapturingMove(side);
    const auto better = [side](int a, int b) {
        return side == PawnColor::Red ? std::max(a, b) : std::min(a, b);
    };
    int& bound = side == PawnColor::Red ? alpha : beta;

    for (IPawnProperties* pawn :
         chain ? std::vector{&moved} : inRandomOrder(moveChecker->pawnsOf(side))) {
        for (const TileIndex target :
             inRandomOrder(captures ? moveChecker->GetPawnCapturingMoves(*pawn)
                                    : moveChecker->GetPawnNoncapturingMoves(*pawn))) {
            Node& child = node.AddChild({pawn->GetTileIndex(), target});
            AddMovesToTreeNode(child, depth - 1, alpha, beta);
            const int score = child.Value.Score;
            // The first child replaces the plain count instead of competing with it. If the count
            // is 0 and red's children score -1 and -2, the node gets -1, not 0. A node without
            // children keeps its count.
            node.Value.Score = node.Children.size() == 1 ? score : better(node.Value.Score, score);
            bound = better(bound, score);
            // The other side already has a choice at least as good elsewhere, so the remaining
            // moves cannot change the result.
            if (alpha >= beta) return;
        }
    }
}

} // namespace vantorel::checkers
