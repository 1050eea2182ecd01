#pragma once

#include <vector>

#include "engine/math/bounds.h"

namespace Engine {

/// Boxes in a binary tree of their unions, kept balanced by rotations as leaves come and go, so that filing or finding
/// one costs the logarithm of the count however the boxes crowd together. A leaf is a number, valid until removed. The
/// tree's shape, and so the order of its answers, follows from the order of changes alone.
class BoxTree {
public:
    static constexpr int None = -1;

    /// Files the box as it is.
    int Insert(const Bounds& box, void* data);
    void Remove(int leaf);
    /// Refiles the leaf, grown by `slack` all round, unless its filed box still holds `box`. True when it was refiled.
    bool Move(int leaf, const Bounds& box, float slack);

    int leafCount() const { return _leafCount; }
    /// The number of nodes on the longest way from the root to a leaf.
    int height() const { return _root == None ? 0 : _nodes[_root].height + 1; }

    /// Calls `visit` with the data of each leaf whose filed box meets the box, edges included, walking the tree
    /// first child first. `visit` must not change the tree.
    template <class Visit>
    void Find(const Bounds& box, Visit visit) const {
        if (_root == None) return;
        const Vector3 min = box.min();
        const Vector3 max = box.max();
        _path.clear();
        _path.push_back(_root);
        while (!_path.empty()) {
            const Node& node = _nodes[_path.back()];
            _path.pop_back();
            if (!Meet(node, min, max)) continue;
            if (node.isLeaf()) {
                visit(node.data);
            } else {
                _path.push_back(node.second);
                _path.push_back(node.first);
            }
        }
    }

private:
    struct Node {
        Vector3 min;
        Vector3 max;
        void* data = nullptr;
        int parent = None;
        int first = None;
        int second = None;
        /// 0 for a leaf; a free node's `parent` is the next free one.
        int height = 0;

        bool isLeaf() const { return first == None; }
    };

    static bool Meet(const Node& node, const Vector3& min, const Vector3& max) {
        return node.min.x <= max.x && min.x <= node.max.x && node.min.y <= max.y && min.y <= node.max.y &&
               node.min.z <= max.z && min.z <= node.max.z;
    }

    int Allocate();
    void Free(int node);
    void Link(int leaf);
    void Unlink(int leaf);
    /// Refits the boxes and heights from the node up to the root, rotating where one side has grown too tall.
    void Refit(int node);
    int Balance(int node);

    std::vector<Node> _nodes;
    int _root = None;
    int _free = None;
    int _leafCount = 0;
    /// The walk's own stack, kept so that a query allocates nothing.
    mutable std::vector<int> _path;
};

} // namespace Engine
