#include "games/fourinarow/computer.h"

#include <deque>

#include "engine/core/workers.h"

namespace vantorel::FourInARow {
namespace {

bool isOver(const Field& board) { return !board.ContainsEmptyCell() || board.CheckForVictory(); }

void play(Field& board, int column) {
    board.DropInColumn(column);
    board.SwitchPlayer();
}

double shareOfWins(const Node& node) { return static_cast<double>(node.wins) / node.plays; }

} // namespace

Node& Node::addChild(std::unique_ptr<Node> node, int column) {
    children.push_back({std::move(node), column});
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
    if (isOver(board) || children.size() != board.GetPossibleDrops().size()) return *this;
    Node& child = selectBestChild(nbSimulation);
    play(board, getChildAction(child));
    return child.SelectNodeToExpand(nbSimulation, board);
}

Node& Node::selectBestChild(int nbSimulation) const {
    const double curiosity = 2 * std::log(nbSimulation);
    return *best([=](const Node& child) {
                return shareOfWins(child) + std::sqrt(curiosity / child.plays);
            })->node;
}

Node& Node::Expand(Field& board, Random& generator) {
    if (isOver(board)) return *this;
    std::vector<int> untried = board.GetPossibleDrops();
    std::erase_if(untried, [this](int column) { return childFor(column) != nullptr; });
    const int column = generator.pick(untried);
    Node& child = addChild(std::make_unique<Node>(board.IsPlayersTurn(), this), column);
    play(board, column);
    return child;
}

bool Node::Simulate(Field& board, Random& generator) {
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
        if (node->isPlayersTurn == playersVictory) ++node->wins;
    }
}

int Node::MostSelectedMove() const {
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
        workers().queue([&tree = forest.emplace_back(field, iterations, random().fork())] {
            ExpandTree(tree);
        });
    }
    workers().waitForAll();

    Node merged(field.IsPlayersTurn(), nullptr);
    for (const MonteCarloSearchTree& tree : forest) {
        for (int column = 0; column < field.NumColumns(); ++column) {
            const Node* tried = tree.rootNode.childFor(column);
            if (!tried) continue;
            if (!merged.childFor(column))
                merged.addChild(std::make_unique<Node>(field.IsPlayersTurn(), nullptr), column);
            merged.childFor(column)->wins += tried->wins;
            merged.childFor(column)->plays += tried->plays;
        }
    }
    return merged.MostSelectedMove();
}

} // namespace vantorel::FourInARow
