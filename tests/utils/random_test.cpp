/*
 * Checks the random picks in two ways. Where the result is one of a few values, the draw is
 * repeated and the set of results compared with what can be reached. Where the arithmetic matters,
 * the generator is seeded again with 7, so that the same draws are replayed and the expected value
 * is worked out from them. The weighted pick is checked by counting.
 */
#include "utils/random.h"

#include <map>
#include <set>

#include "support/engine_test.h"
#include "utils/update_type.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

using RandomPicksTest = EngineTest;

namespace {

template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> outcomes;
    // With six equally likely results, the most a caller here expects, 300 draws practically
    // cannot miss one: 6 * (5/6)^300 is about 1e-23.
    for (int i = 0; i < 300; ++i) outcomes.insert(draw());
    return outcomes;
}

} // namespace

TEST_F(RandomPicksTest, ReachesEveryElementAndNoOther) {
    const std::vector list{5, 6, 7};
    EXPECT_THAT(Outcomes([&] { return GetRandom(list); }), ElementsAre(5, 6, 7));
    EXPECT_THAT(Outcomes([] {
                    return GetRandomValue(OrderedMap<int, char>{{9, 'a'}, {4, 'b'}});
                }),
                ElementsAre('a', 'b'));
    EXPECT_EQ(Outcomes([] { return PickRandom<UpdateType>(); }).size(), 4u);
    EXPECT_EQ(Outcomes([&] { return GetRandomSorted(list); }).size(), 6u);
    EXPECT_THAT(GetRandomSorted(list), UnorderedElementsAre(5, 6, 7));
    EXPECT_EQ(PickRandom<UpdateType>(9).size(), 9u);

    std::vector<int> none;
    EXPECT_THROW(GetRandom(none), std::out_of_range);
    EXPECT_THROW(PickRandom(none), std::out_of_range);
    EXPECT_THROW(GetRandomKey(std::map<int, int>()), std::out_of_range);
}

TEST_F(RandomPicksTest, DrawsFromAListOnlyWhileWalked) {
    std::vector list{1, 2, 3};
    EXPECT_EQ(PickRandom(list, 5, true).ToVector().size(), 5u);
    // Nothing is drawn yet. Each walk takes its items out of list itself, so list must outlive the
    // view, and a second walk asks for 2 of the 1 left and throws.
    const auto two = PickRandom(list, 2, false);
    EXPECT_EQ(list.size(), 3u);

    std::vector<int> drawn = two.ToVector();
    ASSERT_EQ(list.size(), 1u);
    drawn.push_back(list.front());
    EXPECT_THAT(drawn, UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT([&] { two.ToVector(); }, ThrowsMessage<std::invalid_argument>(StrEq("amount is too large")));
}

TEST_F(RandomPicksTest, DrawsComponentsInOrder) {
    Random::Seed(7);
    // Items in braces are evaluated from left to right, so draws keeps the order of the calls.
    const std::vector<float> draws{Random::Value(), Random::Value(), Random::Value(), Random::Value()};
    const Vector3 first{draws[0], draws[1], draws[2]};

    Random::Seed(7);
    EXPECT_THAT(RandomVector3WithMinus({1, 2, 3}), Near((first * 2.0f - 1.0f) * Vector3(1, 2, 3)));
    Random::Seed(7);
    // The box spans 8 to 12 on x; a margin of 1 on both sides leaves 9 to 11, which is 9 plus the
    // draw times 2.
    EXPECT_THAT(RandomPoint({{10, 0, 0}, {4, 4, 4}}, {1, 1, 1}), Near(Vector3(9, -1, -1) + first * 2.0f));
    Random::Seed(7);
    // Three values are drawn although two are kept, as the next one shows; drawing fewer would
    // shift what follows a given seed.
    EXPECT_EQ(RandomVector2(0, 1), Vector2(first));
    EXPECT_EQ(Random::Value(), draws[3]);
    Random::Seed(7);
    // The third draw scales the radius and so gives the distance from the centre.
    EXPECT_NEAR(glm::distance(RandomVector2({5, 5}, 2), Vector2(5, 5)), 2 * draws[2], 1e-4f);
}

TEST_F(RandomPicksTest, ReachesAnUpperBoundOnlyWithIncludeMax) {
    EXPECT_THAT(Outcomes([] { return GetRandom(Vector3Int(1, 1, 2)).z; }), ElementsAre(0, 1));
    // A size of -2 from 4 covers 2 to 4, with 4 as the excluded upper bound.
    EXPECT_THAT(Outcomes([] { return GetRandomPoint(RectInt{{4, 3}, {-2, 0}}, false).x; }), ElementsAre(2, 3));
    EXPECT_THAT(Outcomes([] { return GetRandomPoint(RectInt{{2, 3}, {2, 0}}, true).x; }), ElementsAre(2, 3, 4));
    EXPECT_THAT(Outcomes([] { return Math::ToInt(GetRandomPoint(Rect{{}, {1, 1}}, true).y); }), ElementsAre(0, 1));
}

TEST_F(RandomPicksTest, PicksKeysInProportionToTheirWeights) {
    using Weights = OrderedMap<char, float>;
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[GameMath::RandomKeyByWeight(Weights{{'a', 0}, {'b', 1}, {'c', 3}, {'d', 0}})];
    EXPECT_EQ(counts.size(), 2u);
    // c holds 3 of the total weight of 4, so 3000 of 4000 draws are expected; the standard
    // deviation is about 27, and 100 allows more than three of them.
    EXPECT_NEAR(counts['c'], 3000, 100);

    EXPECT_EQ(GameMath::RandomKeyByWeight(OrderedMap<char, std::pair<float, int>>{{'a', {0, 1}}, {'b', {1, 2}}}),
              std::pair('b', 2));
    EXPECT_THAT([] { GameMath::RandomKeyByWeight(Weights()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Dictionary is null or empty.")));
    EXPECT_THAT(([] {
                    GameMath::RandomKeyByWeight(Weights{{'a', 1}, {'b', -1}});
                }),
                ThrowsMessage<std::invalid_argument>(StrEq("Total weight must be greater than zero.")));
}

} // namespace Utils
