#pragma once

#include <memory>

#include "games/fourinarow/rules.h"

// A Monte Carlo tree search. A playout that fills the board counts as red's win.
namespace vantorel::FourInARow {

class Node {
public:
    /// `isPlayersTurn` is true for a node that red's drop leads into.
    Node(bool isPlayersTurn, Node* parent) : isPlayersTurn(isPlayersTurn), parent(parent) {}

    /// The playouts through this node, and those of them that its side won.
    int plays = 0;
    int wins = 0;

    Node& addChild(std::unique_ptr<Node> node, int column);
    /// The child for a column, or null.
    Node* childFor(int column) const;
    /// The column that leads to a child, or -1.
    int getChildAction(const Node& node) const;
    int getChildrenNumber() const { return static_cast<int>(children.size()); }

    /// Follows the best children for as long as every drop has one, playing their drops on `board`.
    Node& SelectNodeToExpand(int nbSimulation, Field& board);
    /// Weighs how well a child has done against how little it has been tried.
    Node& selectBestChild(int nbSimulation) const;
    /// Adds a child for an untried drop, plays that and returns it; returns itself if the game is
    /// over.
    Node& Expand(Field& board, Random& generator);
    /// Plays at random to the end. True if red won.
    static bool Simulate(Field& board, Random& generator);
    void BackPropagate(bool playersVictory);
    /// The column with the best share of wins; of equal ones, the first.
    int MostSelectedMove() const;

private:
    struct Child {
        std::unique_ptr<Node> node;
        int column = 0;
    };
    template <class Score>
    const Child* best(Score score) const;
    /// The child that `selectBestChild` picks, for a curiosity of twice the log of the playouts.
    const Child& bestToExplore(double curiosity) const;

    bool isPlayersTurn;
    Node* parent;
    std::vector<Child> children;
};

/// One search job. It shares nothing with the others but the board, which it only reads.
struct MonteCarloSearchTree {
    const Field& currentStateField;
    int nbIteration = 0;
    Random generator;
    Node rootNode{currentStateField.IsPlayersTurn(), nullptr};
};

void ExpandTree(MonteCarloSearchTree& tree);

/// Grows `trees` trees side by side on the worker threads, waits for them, and returns the column
/// that did best over all of them.
int searchForColumn(const Field& field, int trees, int iterations);

} // namespace vantorel::FourInARow
