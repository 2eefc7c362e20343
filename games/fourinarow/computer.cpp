/*
 * Picks a column by growing several search trees on worker threads and adding up their results.
 * Each iteration takes a fresh copy of the board down the tree, adds one node, plays on at random
 * to the end and credits the outcome on the way back to the root. The board always has to match
 * the node reached, so every step down also plays its drop.
 */
#include "games/fourinarow/computer.h"

#include <deque>
#include <ranges>

#include "engine/core/workers.h"

namespace vantorel::FourInARow {
namespace {

bool isOver(const Field& board) { return !board.ContainsEmptyCell() || board.CheckForVictory(); }

void play(Field& board, int column) {
    board.DropInColumn(column);
    board.SwitchPlayer();
}

// The node needs at least one playout. Children have one, since the iteration that adds a child
// also counts it.
double shareOfWins(const Node& node) { return static_cast<double>(node.wins) / node.plays; }

} // namespace

Node& Node::addChild(std::unique_ptr<Node> node, int column) {
    children.push_back({std::move(node), column});
    // The node lives on the heap, so this reference survives when the vector grows.
    return *children.back().node;
}

Node* Node::childFor(int column) const {
    const auto found = std::ranges::find(children, column, &Child::column);
    return found == children.end() ? nullptr : found->node.get();
}

int Node::getChildAction(const Node& node) const {
    const auto found =
        std::ranges::find(children, &node, [](const Child& child) { return child.node.get(); });
    return found == children.end() ? -1 : found->column;
}

template <class Score>
const Node::Child* Node::best(Score score) const {
    const Child* chosen = nullptr;
    // Below any possible score, so the first child is always taken; after that only a strictly
    // higher one replaces it. Null if there are no children.
    double highest = -1;
    for (const Child& child : children) {
        const double value = score(*child.node);
        if (value <= highest) continue;
        highest = value;
        chosen = &child;
    }
    return chosen;
}

Node& Node::SelectNodeToExpand(int nbSimulation, Field& board) {
    // Every step down weighs the children with the same count of playouts.
    const double curiosity = 2 * std::log(nbSimulation);
    Node* node = this;
    // While the game is not over at least one drop is possible, so equal counts also mean that
    // there is a child to follow.
    while (!isOver(board) &&
           node->children.size() == static_cast<std::size_t>(board.countPossibleDrops())) {
        const Child& child = node->bestToExplore(curiosity);
        play(board, child.column);
        node = child.node.get();
    }
    return *node;
}

// For example, after 100 playouts curiosity is about 9.21. A child with 5 wins in 10 scores 0.5 +
// 0.96 = 1.46 and one with 30 in 50 scores 0.6 + 0.43 = 1.03, so the less tried one is followed.
const Node::Child& Node::bestToExplore(double curiosity) const {
    return *best(
        [=](const Node& child) { return shareOfWins(child) + std::sqrt(curiosity / child.plays); });
}

Node& Node::selectBestChild(int nbSimulation) const {
    return *bestToExplore(2 * std::log(nbSimulation)).node;
}

Node& Node::Expand(Field& board, Random& generator) {
    if (isOver(board)) return *this;
    std::array<int, Field::kLongestSide> untried{};
    int count = 0;
    for (const int column : std::views::iota(0, board.NumColumns())) {
        if (board.hasRoom(column) && !childFor(column)) untried[count++] = column;
    }
    // `count` must not be 0 here. SelectNodeToExpand ensures that by stopping, in an unfinished
    // game, only at a node with an untried drop.
    const int column = untried[generator.below(count)];
    // Made before the drop is played, while the board still names the side that makes it.
    Node& child = addChild(std::make_unique<Node>(board.IsPlayersTurn(), this), column);
    play(board, column);
    return child;
}

bool Node::Simulate(Field& board, Random& generator) {
    // Victory is tested before a full board, so a line made by the very last piece counts for its
    // side.
    while (!board.CheckForVictory()) {
        if (!board.ContainsEmptyCell()) return true;
        play(board, board.GetRandomMove(generator));
    }
    // The side that made the line is no longer to move.
    return !board.IsPlayersTurn();
}

void Node::BackPropagate(bool playersVictory) {
    for (Node* node = this; node; node = node->parent) {
        ++node->plays;
        // Only nodes of the winning side gain a win, so every choice on the way down favours the
        // side about to drop.
        if (node->isPlayersTurn == playersVictory) ++node->wins;
    }
}

int Node::MostSelectedMove() const {
    // The share decides, not the number of playouts: 3 wins in 4 beat 60 in 100.
    const Child* chosen = best(shareOfWins);
    return chosen ? chosen->column : -1;
}

void ExpandTree(MonteCarloSearchTree& tree) {
    for (int iteration = 0; iteration < tree.nbIteration; ++iteration) {
        Field board = tree.currentStateField.Clone();
        Node& leaf = tree.rootNode.SelectNodeToExpand(tree.rootNode.plays, board)
                         .Expand(board, tree.generator);
        leaf.BackPropagate(Node::Simulate(board, tree.generator));
    }
}

int searchForColumn(const Field& field, int trees, int iterations) {
    // A deque, since a tree must stay where it is while a worker grows it.
    std::deque<MonteCarloSearchTree> forest;
    for (int i = 0; i < trees; ++i) {
        // The generator is forked here, on the calling thread, so each tree has its own.
        workers().queue([&tree = forest.emplace_back(field, iterations, random().fork())] {
            ExpandTree(tree);
        });
    }
    // The jobs use `forest` and `field` by reference, so they must finish before the trees are
    // read or this function returns.
    workers().waitForAll();

    Node merged(field.IsPlayersTurn(), nullptr);
    for (const MonteCarloSearchTree& tree : forest) {
        for (int column = 0; column < field.NumColumns(); ++column) {
            const Node* tried = tree.rootNode.childFor(column);
            if (!tried) continue;
            if (!merged.childFor(column))
                merged.addChild(std::make_unique<Node>(field.IsPlayersTurn(), nullptr), column);
            // Sums, not averages of shares, so that a tree counts by its playouts: 1 of 1 and 30
            // of 99 give 31 of 100.
            merged.childFor(column)->wins += tried->wins;
            merged.childFor(column)->plays += tried->plays;
        }
    }
    // Gives -1 if no tree tried a drop, as when the game is already over.
    return merged.MostSelectedMove();
}

} // namespace vantorel::FourInARow
