/*
 * Spawns scattering behaviours from JSON scenes and checks how many objects they make and where
 * these end up. Placement is random, so the tests assert bounds and counts, and name exact places
 * only where the grid or the geometry leaves one answer. SetUp writes the rock template as content
 * before a test's scene refers to it as @Test/Rock.
 */
#include "behaviours/scattering/heaper.h"
#include "behaviours/scattering/random_instantiator.h"
#include "behaviours/scattering/random_placer.h"
#include "behaviours_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::Near;

class ScatteringTest : public BehavioursTest {
protected:
    void SetUp() override {
        BehavioursTest::SetUp();
        WriteContent("Test/Rock.json", R"({"name": "Rock"})");
    }
};

TEST_F(ScatteringTest, AHeapNarrowsAndStopsTurningTowardsItsTop) {
    const auto heaper = Spawn<Heaper>(R"({"position": [5, 0, 0], "components": {"Heaper": {"_object": "@Test/Rock",
        "_amount": 40, "_heapBounds": {"center": [0, 1, 0], "size": [4, 2, 2]}}}})");
    heaper->Heap();
    ASSERT_EQ(heaper->heaped().size(), 40u);
    for (const Ref<SceneObject>& rock : heaper->heaped()) {
        const Vector3 at = rock->transform().position();
        // The bounds run from y 0 to 2 and reach 2 in x and 1 in z from the axis at x 5. Both
        // reaches shrink linearly: a rock at y 1 has height 0.5 and may lie at most 1 off in x and
        // 0.5 in z.
        const float height = at.y / 2;
        ASSERT_GE(height, 0);
        ASSERT_LE(height, 1);
        EXPECT_LE(std::abs(at.x - 5), (1 - height) * 2 + 1e-4f);
        EXPECT_LE(std::abs(at.z), (1 - height) * 1 + 1e-4f);
        const float yaw = Math::Angle(rock->transform().rotation(), Quaternion());
        EXPECT_LE(yaw, (1 - height) * 180 + 0.01f);
        EXPECT_EQ(rock->transform().parent().get(), &heaper->transform());
    }

    const std::vector<Ref<SceneObject>> first = heaper->heaped();
    // The template passed in is itself a rock of the old heap, which this call clears although it
    // asks for no new ones. The copy above keeps the old refs, so that their expiry can be
    // checked.
    heaper->Heap(heaper->heaped().front(), 0);
    for (const Ref<SceneObject>& rock : first) EXPECT_FALSE(rock);
    EXPECT_EQ(heaper->transform().childCount(), 0);
    heaper->Heap(nullptr, 3);
    EXPECT_TRUE(heaper->heaped().empty());
}

TEST_F(ScatteringTest, AnInstantiatorMakesABatchEachTimeItIsEnabled) {
    struct Case {
        int min;
        int max;
        float delay;
    };
    // The upper amount is exclusive unless it equals the lower one: 1 and 10 give 1 to 9, 2 and 3
    // give just 2, and 3 and 3 give 3.
    for (const auto [min, max, delay] : {Case{3, 3, 0}, Case{1, 10, 0}, Case{2, 3, 0.5f}}) {
        SCOPED_TRACE(max);
        const auto maker = Spawn<RandomInstantiator>(fmt::format(R"({{"components": {{"RandomInstantiator": {{
            "_prefabs": ["@Test/Rock"], "_parent": ".", "_minAmount": {}, "_maxAmount": {}, "_delay": {}}}}}}})",
                                                                 min, max, delay));
        int heard = 0;
        maker->onInstantiate().Add([&](SceneObject& rock) {
            ++heard;
            const Vector3 scale = rock.transform().localScale();
            EXPECT_TRUE(scale.x >= 0.5f && scale.x <= 1.5f && scale.z >= 0.5f && scale.z <= 1.5f);
            EXPECT_LE(glm::length(rock.transform().position()), std::sqrt(75.0f));
        });
        RunFrames(1);
        EXPECT_EQ(maker->transform().childCount() == 0, delay > 0);
        RunFor(delay + 0.1f);
        const int firstBatch = maker->transform().childCount();
        EXPECT_GE(firstBatch, min);
        EXPECT_LE(firstBatch, std::max(min, max - 1));
        maker->SetEnabled(false);
        heard = 0;
        maker->SetEnabled(true);
        RunFor(delay + 0.1f);
        EXPECT_GE(heard, min);
        // Disabling the maker leaves its first batch in place, so the second one adds to it.
        EXPECT_EQ(maker->transform().childCount(), firstBatch + heard);
    }
}

TEST_F(ScatteringTest, ARandomPlacerStopsWhenItFindsNoFreeCell) {
    // Two by two cells over 4 by 4 units have their centres 1 from the middle, and the placer's
    // own z of 3 moves them to z 2 and 4. Four cells can't meet the minimum of 6, so placing has
    // to end without reaching it.
    const auto placer = Spawn<RandomPlacer>(R"({"position": [0, 0, 3], "components": {"RandomPlacer": {"_paramList": [{
        "_min": 6, "_max": 7, "_grid": [2, 1, 2], "_bounds": {"center": [0, 0, 0], "size": [4, 0, 4]},
        "_prefabs": ["@Test/Rock"], "_root": "."}]}}})");
    ASSERT_EQ(placer->placed().size(), 4u);
    std::vector<std::string> names;
    std::vector<Vector3> places;
    for (const Ref<Transform>& rock : placer->placed()) {
        names.push_back(rock->gameObject().name());
        places.push_back(rock->position());
    }
    EXPECT_THAT(names, testing::ElementsAre("Rock(0)", "Rock(1)", "Rock(2)", "Rock(3)"));
    EXPECT_THAT(places,
                testing::UnorderedElementsAre(Near({-1, 0, 2}), Near({1, 0, 2}), Near({-1, 0, 4}), Near({1, 0, 4})));
}

TEST_F(ScatteringTest, PlacersWithoutACellATemplateOrARootPlaceNothing) {
    for (const std::string_view region : {R"("_grid": [0, 1, 2], "_prefabs": ["@Test/Rock"], "_root": ".")",
                                          R"("_prefabs": [], "_root": ".")", R"("_prefabs": ["@Test/Rock"])"}) {
        SCOPED_TRACE(region);
        const auto placer = Spawn<RandomPlacer>(
            fmt::format(R"({{"components": {{"RandomPlacer": {{"_paramList": [{{{}}}]}}}}}})", region));
        EXPECT_TRUE(placer->placed().empty());
    }
    const auto maker = Spawn<RandomInstantiator>(R"({"components": {"RandomInstantiator": {}}})");
    RunFrames(1);
    EXPECT_FALSE(maker->Instantiate());
}

TEST_F(ScatteringTest, TheCentreIsThatOfTheRenderersAndTheOrigin) {
    // The active box spans 10 to 12 in x and z and 0 to 2 in y. Joined with the origin it gives 0
    // to 12, hence the centre 6, 1, 6. If the inactive box at x 50 counted, x would be 25.5.
    const auto setter = Spawn<CenterSetter>(R"({"children": [{"name": "Setter", "position": [3, 3, 3],
        "components": {"CenterSetter": {"_targetRoot": "Target"}}}, {"name": "Target", "children": [
        {"position": [11, 1, 11], "components": {"ModelRenderer": {"model": {"parts": [{"box": [2, 2, 2]}]}}}},
        {"active": false, "position": [50, 0, 0], "components": {"ModelRenderer": {"model": {"parts": [
            {"box": [2, 2, 2]}]}}}}]}]})");
    setter->Place();
    EXPECT_THAT(setter->transform().position(), Near({6, 1, 6}, 0.05f));
}

} // namespace
} // namespace Quillmoor
