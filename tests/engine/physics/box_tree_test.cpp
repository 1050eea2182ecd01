#include "engine/physics/world/box_tree.h"

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Filed {
    int leaf = BoxTree::None;
    Bounds box;
};

/// The data found, as indices into `filed`, in the order the tree gives them.
std::vector<int> FoundIn(const BoxTree& tree, const Bounds& query, std::vector<Filed>& filed) {
    std::vector<int> found;
    tree.Find(query, [&](void* data) { found.push_back(static_cast<int>(static_cast<Filed*>(data) - filed.data())); });
    return found;
}

/// The tree finds exactly what a walk over every box finds, through any mix of changes, and in the same order for
/// the same changes.
TEST(BoxTreeTest, FindsWhatMeetsTheBoxThroughInsertsMovesAndRemovals) {
    std::vector<std::vector<int>> answers[2];
    for (auto& answer : answers) {
        std::mt19937 random(7);
        const auto along = [&](float range) { return std::uniform_real_distribution<float>(-range, range)(random); };
        const auto someBox = [&] { return Bounds{{along(20), along(2), along(20)}, {0.5f, 0.1f, 0.3f}}; };
        BoxTree tree;
        std::vector<Filed> filed(600);
        for (int step = 0; step < 6000; ++step) {
            Filed& each = filed[random() % filed.size()];
            const int change = static_cast<int>(random() % 3);
            if (each.leaf == BoxTree::None) {
                each.box = someBox();
                each.leaf = tree.Insert(each.box, &each);
            } else if (change == 0) {
                tree.Remove(each.leaf);
                each.leaf = BoxTree::None;
            } else {
                // Small steps stay within the slack; long ones are refiled.
                each.box.center += change == 1 ? Vector3(0.01f, 0, 0) : Vector3(along(3), 0, along(3));
                tree.Move(each.leaf, each.box, 0.05f);
            }
            if (step % 50 != 0) continue;
            const Bounds query = {{along(20), 0, along(20)}, {along(8) + 8, 4, along(8) + 8}};
            std::vector<int> found = FoundIn(tree, query, filed);
            answer.push_back(found);
            std::ranges::sort(found);
            std::vector<int> expected;
            for (int i = 0; i < std::ssize(filed); ++i) {
                // What is filed with slack may be found a little beyond its box; never short of it.
                const Bounds grown = {filed[i].box.center, filed[i].box.size + 0.2f};
                const bool meets = filed[i].box.Intersects(query);
                const bool isFound = std::ranges::binary_search(found, i);
                if (filed[i].leaf == BoxTree::None) {
                    EXPECT_FALSE(isFound) << "step " << step;
                } else if (meets) {
                    EXPECT_TRUE(isFound) << "step " << step;
                } else if (isFound) {
                    EXPECT_TRUE(grown.Intersects(query)) << "step " << step;
                }
            }
        }
    }
    EXPECT_EQ(answers[0], answers[1]);
}

/// Thousands of bills lying on one another keep the tree shallow, filed in any order.
TEST(BoxTreeTest, APileStaysShallow) {
    BoxTree tree;
    std::vector<Filed> filed(4096);
    for (int i = 0; i < std::ssize(filed); ++i) {
        filed[i].box = {{(i % 7) * 0.01f, (i / 7) * 0.001f, (i % 5) * 0.01f}, {0.46f, 0.05f, 0.26f}};
        filed[i].leaf = tree.Insert(filed[i].box, &filed[i]);
    }
    EXPECT_EQ(tree.leafCount(), 4096);
    EXPECT_LE(tree.height(), 2 * std::bit_width(4096u));
    for (int i = 0; i < std::ssize(filed); i += 2) tree.Remove(filed[i].leaf);
    EXPECT_EQ(tree.leafCount(), 2048);
    EXPECT_LE(tree.height(), 2 * std::bit_width(2048u));
    EXPECT_EQ(FoundIn(tree, {{0, 2, 0}, {1, 4, 1}}, filed).size(), 2048u);
}

} // namespace
} // namespace Engine
