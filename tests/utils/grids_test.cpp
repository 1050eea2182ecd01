/*
 * Checks the helpers for integer grids: converting between cells and positions, walking cells,
 * fitting boxes, and finding surface cells, borders and connected areas. Walk order differs
 * between functions, so the tests compare whole sequences. Some results are lazy views that read
 * their source again at each walk, which two tests show by changing the source in between. The
 * engine's fixture supplies the log that one test reads.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "utils/grid.h"
#include "utils/regions.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Cell2 = Vector2Int;
using Cell3 = Vector3Int;
using GridsTest = EngineTest;

TEST_F(GridsTest, CellsAndPositionsInvertEachOther) {
    const Cell3 size{4, 1, 3};
    const Vector3 unit{1, 2, 0.5f};
    // The grid is centred on the origin: x = (0 - 1.5) * 1 and z = (2 - 1) * 0.5.
    EXPECT_EQ(GetPositionByCell(size, {0, 0, 2}, unit), Vector3(-1.5f, 0, 0.5f));
    EXPECT_EQ(GetPositionByCell(Cell2(0, 2), {1, 0}, {3, 3}), Vector2(3, -1.5f));
    Foreach(size, [&](const Cell3& cell) {
        EXPECT_EQ(GetCellPosition(size, unit, GetPositionByCell(size, cell, unit)), cell);
    });
    // The cell is not clamped to the grid: y = -2.5 + 1.5 = -1.
    EXPECT_EQ(GetCellPosition(Cell2(4, 4), {1, 1}, {0, -2.5f}), Cell2(2, -1));
}

TEST_F(GridsTest, EachWalkKeepsItsOrder) {
    std::vector<Cell3> visited;
    Foreach(Cell3(2, 1, 2), [&](int x, int y, int z) { visited.emplace_back(x, y, z); });
    EXPECT_THAT(visited, ElementsAre(Cell3(0, 0, 0), Cell3(0, 0, 1), Cell3(1, 0, 0), Cell3(1, 0, 1)));
    // The negative size is turned round, so x runs over 0 and 1 as in the walk above, with z
    // changing fastest. The walk by size below changes x fastest.
    EXPECT_EQ(GetV3Ints(BoundsInt{{2, 0, 0}, {-2, 1, 2}}).ToVector(), visited);
    EXPECT_THAT(GetV3Ints(Cell3(2, 1, 2)).ToVector(),
                ElementsAre(Cell3(0, 0, 0), Cell3(1, 0, 0), Cell3(0, 0, 1), Cell3(1, 0, 1)));
    EXPECT_THAT(GetV3Ints(Cell3(2, -1, 2), true).ToVector(), IsEmpty());
    EXPECT_THAT(CreateHashSet({2, 2}), ElementsAre(Cell2(0, 0), Cell2(0, 1), Cell2(1, 0), Cell2(1, 1)));

    int calls = 0;
    Foreach(Cell3(1, 0, 5), Cell3(-1, 1, 5), [&](const Vector3&) { ++calls; });
    EXPECT_EQ(calls, 6);
    // A box walk without a function calls nothing, where a walk that needs its function fails at the first cell.
    for (const bool includeMax : {false, true}) EXPECT_NO_THROW(Foreach(BoundsInt{{}, {1, 1, 1}}, nullptr, includeMax));
    EXPECT_THROW(Foreach(Cell3(1, 1, 1), std::function<void(const Cell3&)>()), std::bad_function_call);
    EXPECT_NO_THROW(Foreach(Cell3(0, 1, 1), std::function<void(const Cell3&)>()));
}

TEST_F(GridsTest, ABoxOfPointsLeavesTheGreatestOnItsMaxFace) {
    // The size is the greatest point minus the least, without adding 1, so (2, 2, 2) falls on the
    // excluded max face. A walk that needs it must pass true, which gives 3 * 3 * 3 = 27 cells.
    const BoundsInt box = GetBoundsInt(std::vector<Cell3>{{0, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(box, (BoundsInt{{}, {2, 2, 2}}));
    EXPECT_FALSE(IsInBounds(box, 2, 2, 2));
    EXPECT_TRUE(IsInBounds(box, 0, 1, 1));
    EXPECT_EQ(GetV3Ints(box, true).ToVector().size(), 27u);
    EXPECT_EQ(ExpandToInclude({}, std::vector<Cell3>{{3, 1, 1}, {1, -2, 1}}), (BoundsInt{{0, -2, 0}, {3, 3, 1}}));
    EXPECT_EQ(GetRectInt(std::vector<Cell2>{{1, 1}, {3, 2}}), (RectInt{{1, 1}, {2, 1}}));

    const BoundsInt none = GetBoundsInt(std::vector<Cell3>());
    // INT_MAX + 1 does not fit in an int, so the bounds test and the walk must both treat this box
    // as holding nothing.
    EXPECT_EQ(none, (BoundsInt{Cell3(INT_MAX), Cell3(1)}));
    EXPECT_FALSE(IsInBounds(none, {}));
    EXPECT_THAT(GetV3Ints(none).ToVector(), IsEmpty());
}

TEST_F(GridsTest, RandomBoxesReachEveryPlaceThatFits) {
    OrderedSet<Cell3> places;
    // A box of 2 in a length of 4 can start at 0, 1 or 2, the last included; y and z leave only 0.
    for (int i = 0; i < 100; ++i) places.TryAdd(GenerateRandomBounds({4, 2, 2}, {2, 2, 2}).position);
    EXPECT_THAT(places, testing::UnorderedElementsAre(Cell3(0, 0, 0), Cell3(1, 0, 0), Cell3(2, 0, 0)));
    EXPECT_THAT(
        [] {
            GenerateRandomBounds({1, 1, 1}, {1, 2, 1});
        },
        testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Size cannot be larger than maxBounds.")));
}

TEST_F(GridsTest, RaysRunFromACellToTheEdges) {
    // The start cell is left out, and directions that leave the grid at the first step have no
    // entry.
    EXPECT_THAT(Get4DirectionFromPoint({3, 2}, {0, 0}),
                ElementsAre(Pair(Cell2(0, 1), ElementsAre(Cell2(0, 1))),
                            Pair(Cell2(1, 0), ElementsAre(Cell2(1, 0), Cell2(2, 0)))));
}

TEST_F(GridsTest, TellsSurfacePointsFromInnerOnes) {
    std::vector<Cell3> block = GetV3Ints(Cell3(3)).ToVector();
    // This is a lazy view of block, which has to outlive it; it is walked again after the change
    // below.
    const auto inside = GetInsidePoints(block);
    EXPECT_THAT(inside.ToVector(), ElementsAre(Cell3(1)));
    EXPECT_EQ(GetBarePoints(block).ToVector().size(), 26u);
    EXPECT_EQ(TakeLog(Log::Level::Info).front(), "out of bounds: (-1, -1, -1)");

    // This removes (2, 2, 2), which touches the centre just by a corner, so diagonal neighbours
    // count too.
    block.pop_back();
    EXPECT_TRUE(IsBare(OrderedSet<Cell3>(block), Cell3(1)));
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("not contains: (2, 2, 2)"));
    EXPECT_THAT(inside.ToVector(), IsEmpty());

    Grid3<int> grid(Cell3(3), 1);
    EXPECT_FALSE(IsBare(grid, Cell3(1)));
    EXPECT_TRUE(IsBare(grid, {0, 1, 1}));
    grid[{2, 0, 2}] = 0;
    EXPECT_TRUE(IsBare(grid, Cell3(1)));
}

TEST_F(GridsTest, RegionsHaveABorderAndAnInside) {
    const std::vector<Cell2> single{{0, 0}, {0, 0}};
    EXPECT_THAT(GetBorder(single, false), ElementsAre(Cell2(-1, 0), Cell2(0, -1), Cell2(0, 1), Cell2(1, 0)));
    EXPECT_EQ(GetBorder(CreateHashSet({2, 2}), true).size(), 12u);
    EXPECT_THAT(GetInside(CreateHashSet({3, 3})), ElementsAre(Cell2(1, 1)));
    EXPECT_THAT(GetInside(single), IsEmpty());

    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    EXPECT_TRUE(IsSurrounding(square, {1, 1}));
    EXPECT_FALSE(IsSurrounding(square, {3, 1}));
    EXPECT_FALSE(IsSurrounding(square, {-1, 1}));
    // The first point has to be repeated at the end. Without it the edge from (0, 2) to (0, 0) is
    // missing, so a line going right from (-1, 1) crosses just the edge at x = 2, and one crossing
    // means inside.
    EXPECT_TRUE(IsSurrounding(std::span(square).first(4), {-1, 1}));
}

TEST_F(GridsTest, WalksMirrorsAndConvertsAFlatGrid) {
    Grid2<int> grid({3, 2});
    Foreach(grid.lengths(), [&](int x, int y) { grid[{x, y}] = 10 * x + y; });
    std::vector<int> rows;
    Foreach(grid, [&](int, int, int value) { rows.push_back(value); });
    EXPECT_THAT(rows, ElementsAre(0, 10, 20, 1, 11, 21));

    // The view is taken before the grid changes and shows the mirrored values afterwards; it runs
    // through y first, unlike the walk by rows above.
    const auto values = GetEnumerable(grid);
    TransposeColumns(grid);
    EXPECT_THAT(values.ToVector(), ElementsAre(20, 21, 10, 11, 0, 1));
    TransposeRows(grid);
    EXPECT_THAT(values.ToVector(), ElementsAre(21, 20, 11, 10, 1, 0));
    EXPECT_TRUE((Convert(grid, [](int value) { return value == 11; })[{1, 0}]));
    EXPECT_THROW((grid[{0, 2}]), std::out_of_range);
    // Lengths are the greatest coordinate plus one, counted from 0 up: 4 + 1 = 5, and -3 is
    // treated as 0, giving 1.
    EXPECT_EQ(GetLengths(OrderedMap<Cell2, int>{{{4, -3}, 0}}), Cell2(5, 1));
}

TEST_F(GridsTest, AWalkOfASolidGridCanStopEarly) {
    const Grid3<int> grid({2, 5, 3}, 7);
    int calls = 0;
    // Returning true ends the walk. z changes fastest, so (0, 1, 0) comes fourth, after the three
    // cells of (0, 0, z).
    Foreach(grid, [&](const Cell3& cell, int) { return ++calls, cell == Cell3(0, 1, 0); });
    EXPECT_EQ(calls, 4);
    Foreach(grid, [&](int, int, int, int) { ++calls; });
    EXPECT_EQ(calls, 34);
    // Without a callback a walk of a solid grid calls nothing; one of a flat grid needs it.
    EXPECT_NO_THROW(Foreach(grid, std::function<void(const Cell3&, int)>()));
    EXPECT_NO_THROW(Foreach(grid, std::function<void(int, int, int, int)>()));
    EXPECT_THROW(Foreach(Grid2<int>({1, 1}), std::function<void(int, int, int)>()), std::bad_function_call);
    EXPECT_THAT(GetEnumerable(grid).ToVector()[1], Pair(Cell3(0, 0, 1), 7));
    EXPECT_FALSE(IsInBounds(grid, 0, 0, 3));
    EXPECT_THROW(Get(grid, {0, 0, 3}), std::out_of_range);
}

TEST_F(GridsTest, ConnectsDepthFirstAndNeverRetestsARefusedCell) {
    const auto always = [](int, int, int) { return true; };
    Grid3<int> grid({2, 2, 1});
    // The number counts steps along the path walked, not the shortest distance: (1, 0, 0) touches
    // the start but is reached by way of two other cells. The start itself is not listed.
    EXPECT_THAT(GetConnected(grid, {}, true, always),
                ElementsAre(Pair(Cell3(0, 1, 0), 1), Pair(Cell3(1, 1, 0), 2), Pair(Cell3(1, 0, 0), 3)));

    // (0, 1) is two above the start, which refuses it, and only one above (1, 0), which would not.
    grid[{0, 1, 0}] = 2;
    grid[{1, 0, 0}] = 1;
    grid[{1, 1, 0}] = 9;
    EXPECT_THAT(GetConnected(grid, {}, false, [](int, int current, int target) { return target == current + 1; }),
                ElementsAre(Pair(Cell3(1, 0, 0), 1)));
    EXPECT_THROW(GetConnected(grid, {2, 0, 0}, true, always), std::out_of_range);
    // The walk goes 199,999 cells deep here, which recursion of one call per cell could hardly
    // hold on the stack.
    EXPECT_EQ(GetConnected(Grid3<int>({1, 1, 200'000}), {}, true, always).at({0, 0, 199'999}), 199'999);
}

} // namespace Utils
