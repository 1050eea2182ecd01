/*
 * Checks helpers that add to maps, reverse and search them, read lists by index, turn items into
 * text and list enumeration values. Results are compared with literal values, order included. The
 * engine's fixture is needed because one test creates scene objects and takes messages from the
 * log.
 */
#include "utils/collections.h"

#include <climits>
#include <map>
#include <set>

#include "support/engine_test.h"
#include "utils/enums.h"
#include "utils/update_type.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, AddsToDictionariesAndTellsWhatWasNew) {
    std::map<int, int> numbers;
    EXPECT_TRUE(AddOrSet(numbers, 1, 10));
    EXPECT_FALSE(AddOrSet(numbers, 1, 11));
    EXPECT_FALSE(TryAdd(numbers, 1, 12));
    EXPECT_EQ(Sum(numbers, 2, 3), 3);
    EXPECT_EQ(Sum(numbers, 2, 3), 6);
    // The repeated key 3 makes the result false, but the pairs after it are still added: 3 keeps 1
    // and 4 is stored.
    EXPECT_FALSE(Append(numbers, std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {4, 1}}));
    EXPECT_THAT(numbers, ElementsAre(Pair(1, 11), Pair(2, 6), Pair(3, 1), Pair(4, 1)));
    // 6 + INT_MAX does not fit in an int, so the total stops at INT_MAX instead of wrapping.
    EXPECT_EQ(Sum(numbers, 2, INT_MAX), INT_MAX);

    OrderedMap<int, std::set<int>> sets;
    EXPECT_TRUE(AddIfNecessaryNew(sets, 1, 5));
    EXPECT_FALSE(AddIfNecessaryNew(sets, 1, 5));
}

TEST_F(CollectionsTest, BuildsAndReversesDictionaries) {
    const std::vector<std::string> values{"b1", "a1", "b2"};
    const auto initial = [](const std::string& value) { return value.front(); };
    EXPECT_THAT(Build(values, initial, true), ElementsAre(Pair('b', "b2"), Pair('a', "a1")));
    EXPECT_THAT(Build(values, initial, false), ElementsAre(Pair('b', "b1"), Pair('a', "a1")));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("key b is already exists"));

    const Ref<SceneObject> x = SceneObject::Create("x");
    // Key 0 has no object and is left out of the reverse map; x sits under 1 and 2 and keeps the
    // first key.
    const OrderedMap<int, Ref<SceneObject>> objects{{0, nullptr}, {1, x}, {2, x}};
    EXPECT_THAT(BuildReverse(objects), ElementsAre(Pair(x, 1)));
    EXPECT_EQ(TrySearchKey(objects, x), 1);
    EXPECT_EQ(TrySearchKey(objects, nullptr), 0);
    EXPECT_FALSE(TrySearchKey(objects, SceneObject::Create("y")));
    EXPECT_EQ(ToDebugString(objects), "0 : \n1 : x\n2 : x\n");
}

TEST_F(CollectionsTest, ReadsListsSafely) {
    const std::vector list{10, 11, 12};
    // The sign is dropped and the rest taken modulo the size: 5 % 3 = 2 gives 12, and -1 gives
    // index 1, not the last item. The magnitude of INT_MIN, 2147483648, does not fit in an int and
    // leaves 2.
    for (const auto& [index, item] : {std::pair{5, 12}, {-1, 11}, {-3, 10}, {INT_MIN, 12}}) {
        EXPECT_EQ(GetByValidIndex(list, index), item);
    }
    EXPECT_THROW(GetByValidIndex(std::vector<int>(), 1), std::out_of_range);
    EXPECT_EQ(TryGet(list, 2), 12);
    EXPECT_FALSE(TryGet(list, 3) || TryGet(list, -1));
    EXPECT_EQ(IndexOf(list, 11), 1);
    EXPECT_EQ(IndexOf(list, 9), -1);

    int value = 1;
    EXPECT_FALSE(TryGet(std::optional<int>(), value));
    EXPECT_TRUE(IsDefault(value));
}

TEST_F(CollectionsTest, WritesItemsAsText) {
    EXPECT_EQ(ToArrayStr(std::vector<Vector2Int>{{1, 2}, {3, 4}}), "(1, 2)\n(3, 4)");
    // A separator is written once there is text before it, so the leading empty item leaves no
    // trace while the inner one does.
    EXPECT_EQ(ToStringByItem(std::vector<std::string>{"", "a", "", "b"}), "a, , b");
    EXPECT_EQ(ToStringByItem(std::vector{UpdateType::Update, UpdateType{3}}), "Update, 3");
}

TEST_F(CollectionsTest, ListsEnumerationsAndTheirFlags) {
    enum class Flags { Every = -1, None, A, B, C = 4, All = 7 };
    using enum Flags;
    // Values come in unsigned order, which puts -1 last.
    EXPECT_THAT(ToEnumerable<Flags>().ToVector(), ElementsAre(None, A, B, C, All, Every));
    EXPECT_THAT(GetEnumerableByFlag(Flags{3}, true).ToVector(), ElementsAre(None, A, B));
    EXPECT_THAT(GetEnumerableByFlag(All).ToVector(), ElementsAre(A, B, C, All));

    const UpdateType phases = UpdateType::LateUpdate | UpdateType::FixedUpdate;
    EXPECT_TRUE(!IsUpdate(phases) && IsLateUpdate(phases) && IsFixedUpdate(phases));
}

} // namespace Utils
