/*
 * A small tree whose nodes own their children in a `std::list`, so a reference to one child stays
 * good while others are added or removed.
 */
#pragma once

#include <list>
#include <utility>

namespace vantorel::checkers {

namespace LinkedListExtensions {

template <class T, class Range>
void AppendRange(std::list<T>& linkedList, const Range& elementsToAdd) {
    linkedList.insert(linkedList.end(), elementsToAdd.begin(), elementsToAdd.end());
}

} // namespace LinkedListExtensions

template <class T>
struct TreeNode {
    explicit TreeNode(T value) : Value(std::move(value)) {}

    T Value;
    std::list<TreeNode> Children;

    TreeNode& AddChild(T value) { return Children.emplace_back(std::move(value)); }
    /// Whether it was a child.
    bool RemoveChild(const TreeNode& node) {
        // Compares addresses, so a sibling of equal value stays. The node goes with its whole
        // subtree.
        return Children.remove_if([&](const TreeNode& child) { return &child == &node; }) > 0;
    }
};

} // namespace vantorel::checkers
