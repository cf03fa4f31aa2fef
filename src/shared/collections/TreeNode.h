#pragma once

// Records for building graphs; their owner does the linking. Links downwards own, links upwards do not.

#include <memory>
#include <vector>

namespace velmor {

template <class T>
struct TreeNode {
    TreeNode() = default;
    /// Does not add the node to the parent's `childs`.
    explicit TreeNode(T data, std::weak_ptr<TreeNode> parent = {})
        : nodeData(std::move(data)), parent(std::move(parent)) {}

    T nodeData{};
    std::weak_ptr<TreeNode> parent;
    std::vector<std::shared_ptr<TreeNode>> childs;
};

/// A node of a layered graph, with any number of nodes above it.
template <class T>
struct JointNode {
    JointNode() = default;
    explicit JointNode(T data) : nodeData(std::move(data)) {}

    std::vector<std::weak_ptr<JointNode>> up;
    T nodeData{};
    std::vector<std::shared_ptr<JointNode>> down;
};

}  // namespace velmor
