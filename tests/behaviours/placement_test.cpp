/*
 * Checks how grids of cells turn into positions and how placers fill those cells with prefabs.
 * Grid arithmetic and ground casting are called directly with small numbers, while a grid placer
 * is spawned from JSON, given one frame in which it places, and then judged by its children. A
 * placed child carries its cell in its name, such as "Tree(2, 0, 0)", so the tests can tell which
 * cells were filled. The last test renders a layout and compares pixel colours.
 */
#include "behaviours/placement/grid_placer.h"
#include "behaviours/placement/ground_placer.h"
#include "behaviours/placement/spawn_grid.h"
#include "behaviours_test.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::Near;

// The name matters as much as the shape: placed copies take it with their cell appended, and the
// tests look those names up.
constexpr std::string_view TreeTemplate = R"({"name": "Tree", "components": {"ModelRenderer": {"model": {"parts": [
    {"cone": [0.45, 0, 1.2], "on": [0, 0.3, 0], "color": "#2f9e44"},
    {"cylinder": [0.12, 0.3], "color": "#8d5524"}]}}}})";

// The template is written before each test so that "@Test/Tree" resolves for the placers spawned
// in it.
class PlacementTest : public BehavioursTest {
protected:
    void SetUp() override {
        BehavioursTest::SetUp();
        WriteContent("Test/Tree.json", TreeTemplate);
    }

    /// A placer at (10, 0, 0) with one region of these fields, its own transform as the root.
    Ref<GridPlacer> Placer(std::string_view region, std::string_view fields = "") {
        // Doubled braces are fmt escapes for single ones. The region text follows a comma inside
        // the list entry, so it must hold at least one field; extra fields follow the closed list,
        // so they must bring their own leading comma.
        return Spawn<GridPlacer>(fmt::format(R"({{"position": [10, 0, 0], "components": {{"GridPlacer": {{
            "_paramList": [{{"_prefabs": ["@Test/Tree"], "_root": ".", {}}}] {}}}}}}})",
                                             region, fields));
    }

    static std::vector<std::string> Names(const Transform& root) {
        std::vector<std::string> names;
        for (const Transform* child : root.children()) names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(PlacementTest, ASpawnGridSpreadsItsCellsAboutItsCentre) {
    // Two cells of size 1 lie half a cell either side of the centre, and three lie at -1, 0 and 1.
    // Under a scale of 2 the world offset is four times the local one: x is 10 - 0.5 * 4 = 8 and z
    // is -1 * 4 = -4.
    const SpawnGrid grid({2, 1, 3}, {}, {1, 1, 1});
    const auto frame = SceneObject::Create("Frame");
    frame->transform().SetPosition({10, 0, 0});
    frame->transform().SetLocalScale(Vector3(2));
    struct Case {
        Vector3Int cell;
        Vector3 local;
        Vector3 world;
    };
    for (const auto& [cell, local, world] :
         {Case{{0, 0, 0}, {-0.5f, 0, -1}, {8, 0, -4}}, Case{{1, 0, 2}, {0.5f, 0, 1}, {12, 0, 4}}}) {
        SCOPED_TRACE(cell.z);
        EXPECT_THAT(grid.GetLocalCellPosition(frame->transform(), cell), Near(local));
        // The scale counts in the cell size and again in the mapping.
        EXPECT_THAT(grid.GetWorldCellPosition(frame->transform(), cell), Near(world));
    }
}

TEST_F(PlacementTest, RandomCellsAreDistinctAndNoMoreThanTheGridHas) {
    const SpawnGrid grid({2, 1, 3}, {}, {1, 1, 1});
    // Six is the full count of a 2 x 1 x 3 grid, so a repeated cell would push another one out and
    // fail the comparison.
    std::vector<Vector3Int> cells = grid.GetRandomCells(6);
    std::vector<Vector3Int> all = grid.GetCells();
    const auto order = [](const Vector3Int& a, const Vector3Int& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    // Only the drawn cells are sorted, so the comparison also requires GetCells to list its cells
    // by x, then y, then z.
    std::ranges::sort(cells, order);
    EXPECT_EQ(cells, all);
    EXPECT_EQ(grid.GetRandomCells(0).size(), 0u);
    for (const int count : {7, -1}) EXPECT_THROW(grid.GetRandomCells(count), std::out_of_range);
}

TEST_F(PlacementTest, AGridPlacerFillsItsCellsAroundTheAreasThatStayEmpty) {
    // An area of 3 x 3 cut into 3 x 3 gives cells 1 wide around the placer at x 10. Cell (2, 0, 0)
    // is centred on x 10 - 1.5 + 2.5 = 11 and z -1.5 + 0.5 = -1. Leaving out the middle cell
    // leaves eight trees.
    const auto placer = Placer(R"("_bounds": {"center": [0, 0, 0], "size": [3, 0, 3]}, "_grids": [3, 1, 3],
        "_noPlaceAreas": [{"position": [1, 0, 1], "size": [1, 1, 1]}])");
    RunFrames(1);
    const std::vector<std::string> names = Names(placer->transform());
    EXPECT_EQ(names.size(), 8u);
    EXPECT_THAT(names, testing::Contains("Tree(2, 0, 0)"));
    EXPECT_THAT(names, testing::Not(testing::Contains("Tree(1, 0, 1)")));
    for (const Transform* tree : placer->transform().children()) {
        const Vector3 position = tree->position();
        EXPECT_NEAR(position.y, 0, 1e-4f);
        // The empty cell is centred on the placer itself and its nearest neighbours are 1 away, so
        // a tree closer than 0.9 would stand in the clearing.
        EXPECT_GT(glm::distance(position, Vector3(10, 0, 0)), 0.9f);
        EXPECT_LE(std::abs(position.x - 10), 1.0001f);
    }
    EXPECT_THAT(placer->transform().FindChild("Tree(2, 0, 0)")->position(), Near({11, 0, -1}));
    EXPECT_THAT(placer->GetPosition({0, 0, 2}, 0), Near({9, 0, 1}));
    // The second argument picks the region; there is one region here, so index 1 is out of range.
    EXPECT_THROW(placer->GetPosition({0, 0, 0}, 1), std::out_of_range);

    // No frame runs between Clear and the count, so the children must be gone as soon as it
    // returns.
    placer->Clear();
    EXPECT_EQ(placer->transform().childCount(), 0);
    EXPECT_TRUE(placer->GenerateList().empty());
}

TEST_F(PlacementTest, ANegativeAreaCoversTheCellsBetweenItsEnds) {
    // A negative size runs back from the position, and the higher end is left out: x covers 3 - 2
    // = 1 up to 3, which is cells 1 and 2, and z covers 0 up to 1, which is cell 0.
    const auto placer =
        Placer(R"("_grids": [4, 1, 1], "_noPlaceAreas": [{"position": [3, 0, 1], "size": [-2, 1, -1]}])");
    RunFrames(1);
    EXPECT_THAT(Names(placer->transform()), testing::UnorderedElementsAre("Tree(0, 0, 0)", "Tree(3, 0, 0)"));
}

TEST_F(PlacementTest, PlacersWithNothingToPlacePlaceNothing) {
    for (const std::string_view region : {R"("_grids": [0, 1, 3])", R"("_grids": [3, -1, 3])"}) {
        SCOPED_TRACE(region);
        const auto placer = Placer(region);
        RunFrames(1);
        EXPECT_EQ(placer->transform().childCount(), 0);
    }
    // These are spawned without the helper, which would supply both a prefab and a root: the first
    // entry has no prefabs and the second no root.
    for (const std::string_view region :
         {R"({"_root": "."})", R"({"_prefabs": ["@Test/Tree"], "_grids": [2, 1, 2]})"}) {
        const auto bare =
            Spawn<GridPlacer>(fmt::format(R"({{"components": {{"GridPlacer": {{"_paramList": [{}]}}}}}})", region));
        RunFrames(1);
        EXPECT_EQ(bare->transform().childCount(), 0);
    }
}

TEST_F(PlacementTest, AStoredLayoutIsKept) {
    // The stored _placed list marks the layout as already made, so the 2 x 2 region adds no trees
    // beside the child.
    const auto placer = Spawn<GridPlacer>(R"({"children": [{"name": "Kept"}], "components": {"GridPlacer": {
        "_paramList": [{"_prefabs": ["@Test/Tree"], "_root": ".", "_grids": [2, 1, 2]}], "_placed": ["Kept"]}}})");
    RunFrames(1);
    EXPECT_THAT(Names(placer->transform()), testing::ElementsAre("Kept"));
}

TEST_F(PlacementTest, AFlatRegionPlacesEveryLayerAtItsCentreHeight) {
    // A height of 0 split into three layers gives layers of no height, so the 2 * 3 * 1 = 6 trees
    // all stand at y 2.
    const auto placer = Placer(R"("_bounds": {"center": [0, 2, 0], "size": [2, 0, 2]}, "_grids": [2, 3, 1])");
    RunFrames(1);
    ASSERT_EQ(placer->transform().childCount(), 6);
    for (const Transform* tree : placer->transform().children()) EXPECT_NEAR(tree->position().y, 2, 1e-4f);
}

TEST_F(PlacementTest, TheGroundIsCutIntoCellsRoundingHalvesToEven) {
    struct Case {
        float width;
        float cell;
        int cells;
    };
    // 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to 4, since a tie goes to the even
    // number. A cell width of 0 gives no cells.
    for (const auto [width, cell, cells] : {Case{5, 2, 2}, Case{7, 2, 4}, Case{6, 1, 6}, Case{6, 0, 0}}) {
        SCOPED_TRACE(width);
        const Bounds ground{{}, {width, 0, 3}};
        EXPECT_EQ(GroundPlacer::GetGrid(ground, {cell, 1, 1}).x, cells);
    }
}

TEST_F(PlacementTest, AGroundPlacerFindsTheCellsOverSolidGround) {
    // Both boxes have their tops at y 0. They span x -3 to -1 and 1 to 3, which leaves a gap 2
    // wide between them.
    const auto scene = Spawn(R"({"children": [
        {"name": "West", "position": [-2, -0.5, 0], "components": {"BoxCollider": {"size": [2, 1, 2]}}},
        {"name": "East", "position": [2, -0.5, 0], "components": {"BoxCollider": {"size": [2, 1, 2]}}}]})");
    RunFrames(1);
    const std::vector<Ref<Collider>> ground{scene->transform().child(0).Find<Collider>(),
                                            scene->transform().child(1).Find<Collider>()};

    const auto found = GroundPlacer::GetPlaceablePoints(ground, 10, 0, {1, 1, 1});
    EXPECT_EQ(found.grids, Vector3Int(6, 1, 2));
    // The origin is the centre of the first cell, half a cell in from the corner at (-3, 0, -1).
    EXPECT_THAT(found.origin, Near({-2.5f, 0, -0.5f}));
    std::vector<int> columns;
    for (const Vector3Int& cell : found.points) columns.push_back(cell.x);
    // Each column appears twice, once per row in z. Columns 2 and 3, centred on x -0.5 and 0.5,
    // hang over the gap and are dropped.
    EXPECT_THAT(columns, testing::ElementsAre(0, 0, 1, 1, 4, 4, 5, 5));

    const auto east = GroundPlacer::GetPlaceablePoints(ground, 10, 0, {1, 1, 1},
                                                       [](const RaycastHit& hit) { return hit.point.x > 0; });
    // The filter keeps hits on the east box: columns 4 and 5 in two rows.
    EXPECT_EQ(east.points.size(), 4u);
    // Too low a cast starts inside the ground and finds nothing.
    EXPECT_TRUE(GroundPlacer::GetPlaceablePoints(ground, 0.2f, 0, {1, 1, 1}).points.empty());
    EXPECT_TRUE(GroundPlacer::GetPlaceablePoints(ground, 10, 0, {0, 1, 1}).points.empty());
    EXPECT_TRUE(GroundPlacer::GetPlaceablePoints({}, 10, 0, {1, 1, 1}).points.empty());
}

class PlacementPictureTest : public BehavioursPictureTest {};

TEST_F(PlacementPictureTest, APlacedGridLooksLikeAnOrchardAroundAClearing) {
    // This fixture does not derive from PlacementTest, so the template has to be written here.
    WriteContent("Test/Tree.json", TreeTemplate);
    // The camera looks at the origin: 24 up and 15 back is a slope of 1.6, the tangent of about 58
    // degrees.
    Spawn(R"({"position": [0, 24, -15], "rotation": [58, 0, 0], "components": {"Camera": {"fieldOfView": 40,
        "backgroundColor": "#9bd17a"}}})");
    Spawn(R"({"rotation": [50, 30, 0], "components": {"Light": {}}})");
    Spawn(R"({"components": {"ModelRenderer": {"model": {"parts": [{"plane": [12, 12], "color": "#c8e6a0"}]}}}})");
    // Cells are 2 wide with centres from -4 to 4. The area removes cells 1 to 3 both ways, so 25 -
    // 9 = 16 trees remain and the origin is bare.
    const auto placer = Spawn<GridPlacer>(R"({"components": {"GridPlacer": {"_paramList": [{
        "_prefabs": ["@Test/Tree"], "_root": ".", "_bounds": {"center": [0, 0, 0], "size": [10, 0, 10]},
        "_grids": [5, 1, 5], "_noPlaceAreas": [{"position": [1, 0, 1], "size": [3, 1, 3]}]}]}}})");
    const Bitmap picture = Shoot();
    EXPECT_EQ(placer->transform().childCount(), 16);
    const auto at = [&](const Vector3& point) {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y));
    };
    const Color32 clearing = at({0, 0, 0});
    EXPECT_GT(clearing.g, clearing.r);
    // The points lie at cone height in cells (0, 0, 0), (4, 0, 4) and (2, 0, 0), all outside the
    // clearing.
    for (const Vector3& tree : {Vector3(-4, 0.8f, -4), Vector3(4, 0.8f, 4), Vector3(0, 0.8f, -4)}) {
        const Color32 seen = at(tree);
        EXPECT_GT(std::abs(seen.r - clearing.r) + std::abs(seen.g - clearing.g) + std::abs(seen.b - clearing.b), 60);
    }
}

} // namespace
} // namespace Quillmoor
