/*
 * Keeps boxes in a binary tree, so that a query can skip whole branches whose box it misses.
 * Leaves hold the caller's data, and each inner node has two children and a box around both. Link
 * and Unlink change the tree at one place, then Refit climbs to the root, mending boxes and
 * heights and letting Balance turn lopsided nodes. Nodes refer to each other by index, and a leaf
 * keeps its index until it is removed, so callers can hold on to it.
 */
#include "engine/physics/world/box_tree.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// Half the surface of the box: what a node costs a query that may pass through it.
float Area(const Vector3& min, const Vector3& max) {
    const Vector3 size = max - min;
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

} // namespace

int BoxTree::Insert(const Bounds& box, void* data) {
    const int leaf = Allocate();
    // Valid only until Link, which may grow `_nodes` and move its contents.
    Node& node = _nodes[leaf];
    node.min = box.min();
    node.max = box.max();
    node.data = data;
    ++_leafCount;
    Link(leaf);
    return leaf;
}

void BoxTree::Remove(int leaf) {
    // Unlink still reads the leaf's parent, a field that Free reuses, so it has to come first.
    Unlink(leaf);
    Free(leaf);
    --_leafCount;
}

bool BoxTree::Move(int leaf, const Bounds& box, float slack) {
    Node& node = _nodes[leaf];
    const Vector3 min = box.min();
    const Vector3 max = box.max();
    // While the stored box still holds the new one, the tree stays as it is. A box from 0 to 1
    // stored with slack 0.1 spans -0.1 to 1.1, so a shift of 0.05 costs nothing more.
    if (glm::all(glm::lessThanEqual(node.min, min)) && glm::all(glm::lessThanEqual(max, node.max))) return false;
    Unlink(leaf);
    node.min = min - slack;
    node.max = max + slack;
    Link(leaf);
    return true;
}

int BoxTree::Allocate() {
    if (_free == None) {
        _nodes.emplace_back();
        return static_cast<int>(_nodes.size()) - 1;
    }
    const int node = _free;
    // Free nodes form a list through their `parent` field, and the latest freed is used first.
    _free = _nodes[node].parent;
    _nodes[node] = {};
    return node;
}

void BoxTree::Free(int node) {
    _nodes[node] = {};
    _nodes[node].parent = _free;
    _free = node;
}

void BoxTree::Link(int leaf) {
    if (_root == None) {
        _root = leaf;
        _nodes[leaf].parent = None;
        return;
    }
    // Down to the sibling that adds the least area to the tree: the area of the new parent, and what its ancestors
    // grow by.
    const Vector3 min = _nodes[leaf].min;
    const Vector3 max = _nodes[leaf].max;
    int sibling = _root;
    while (!_nodes[sibling].isLeaf()) {
        const Node& node = _nodes[sibling];
        const float area = Area(node.min, node.max);
        const float joined = Area(glm::min(node.min, min), glm::max(node.max, max));
        // Compares pairing with this node against going down. For a node 4 by 1 by 1 with unit
        // cubes at both ends, a new unit cube beside the first fits inside: here is 18, inherited
        // 0, first 5 and second 7, so the first is taken.
        const float here = 2 * joined;
        const float inherited = 2 * (joined - area);
        const auto below = [&](int child) {
            const Node& each = _nodes[child];
            const float grown = Area(glm::min(each.min, min), glm::max(each.max, max));
            // A leaf would get a new parent of the full joined size, while an inner node only
            // grows by the difference.
            return (each.isLeaf() ? grown : grown - Area(each.min, each.max)) + inherited;
        };
        const float first = below(node.first);
        const float second = below(node.second);
        if (here < first && here < second) break;
        sibling = second < first ? node.second : node.first;
    }

    // Allocate may move the nodes, so references are taken after it; `min` and `max` are copies
    // for the same reason.
    const int parent = Allocate();
    const int above = _nodes[sibling].parent;
    Node& joint = _nodes[parent];
    joint.parent = above;
    joint.first = sibling;
    joint.second = leaf;
    joint.min = glm::min(_nodes[sibling].min, min);
    joint.max = glm::max(_nodes[sibling].max, max);
    joint.height = _nodes[sibling].height + 1;
    if (above == None) {
        _root = parent;
    } else {
        Node& grand = _nodes[above];
        (grand.first == sibling ? grand.first : grand.second) = parent;
    }
    _nodes[sibling].parent = parent;
    _nodes[leaf].parent = parent;
    Refit(above);
}

void BoxTree::Unlink(int leaf) {
    if (leaf == _root) {
        _root = None;
        return;
    }
    const int parent = _nodes[leaf].parent;
    const int above = _nodes[parent].parent;
    const int sibling = _nodes[parent].first == leaf ? _nodes[parent].second : _nodes[parent].first;
    // An inner node cannot have one child, so the sibling takes the place of the parent, which is
    // then freed.
    _nodes[sibling].parent = above;
    if (above == None) {
        _root = sibling;
    } else {
        Node& grand = _nodes[above];
        (grand.first == parent ? grand.first : grand.second) = sibling;
    }
    Free(parent);
    _nodes[leaf].parent = None;
    Refit(above);
}

void BoxTree::Refit(int node) {
    while (node != None) {
        // Balance may put another node in this place, so the climb goes on from the one it
        // returns.
        node = Balance(node);
        Node& each = _nodes[node];
        const Node& first = _nodes[each.first];
        const Node& second = _nodes[each.second];
        each.min = glm::min(first.min, second.min);
        each.max = glm::max(first.max, second.max);
        each.height = std::max(first.height, second.height) + 1;
        node = each.parent;
    }
}

// Makes one rotation when the children's heights differ by more than one, and returns the node now
// on top. With a first child of height 0 and a second of height 2, whose own children have heights
// 1 and 0, the node keeps the two of height 0 and becomes 1 high; the second child rises above it
// with height 2, where the top was 3 before.
int BoxTree::Balance(int top) {
    Node& a = _nodes[top];
    if (a.isLeaf() || a.height < 2) return top;
    const int balance = _nodes[a.second].height - _nodes[a.first].height;
    if (balance >= -1 && balance <= 1) return top;

    // The taller child takes the node's place; the node keeps the shorter child and the shorter of the grandchildren.
    const bool isSecondTaller = balance > 1;
    const int up = isSecondTaller ? a.second : a.first;
    Node& b = _nodes[up];
    const bool isFirstGrandTaller = _nodes[b.first].height > _nodes[b.second].height;
    const int tall = isFirstGrandTaller ? b.first : b.second;
    const int low = isFirstGrandTaller ? b.second : b.first;

    // Taken over before `a.parent` is overwritten below.
    b.parent = a.parent;
    if (b.parent == None) {
        _root = up;
    } else {
        Node& grand = _nodes[b.parent];
        (grand.first == top ? grand.first : grand.second) = up;
    }
    a.parent = up;
    // Only the shorter grandchild changes parent; the taller one stays under the node that rises.
    _nodes[low].parent = top;
    // The node goes down on the side of the child that it keeps.
    if (isSecondTaller) {
        a.second = low;
        b.first = top;
        b.second = tall;
    } else {
        a.first = low;
        b.first = tall;
        b.second = top;
    }
    // The lowered node comes first, since the risen one is now its parent and builds on its box
    // and height.
    a.min = glm::min(_nodes[a.first].min, _nodes[a.second].min);
    a.max = glm::max(_nodes[a.first].max, _nodes[a.second].max);
    a.height = std::max(_nodes[a.first].height, _nodes[a.second].height) + 1;
    b.min = glm::min(_nodes[b.first].min, _nodes[b.second].min);
    b.max = glm::max(_nodes[b.first].max, _nodes[b.second].max);
    b.height = std::max(_nodes[b.first].height, _nodes[b.second].height) + 1;
    return up;
}

} // namespace Engine
