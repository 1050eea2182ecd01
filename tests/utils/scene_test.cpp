/*
 * Checks the helpers that move, measure, search, switch and draw scene objects. The fixture builds
 * a chain of three objects before each of its tests, with A mirrored along x and B switched off,
 * so that a lost sign or a mishandled inactive object shows in the results. Drawing helpers are
 * judged by the lines they leave in the shared DebugLines. The last two tests need no scene.
 */
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/engine_test.h"
#include "utils/build_flags.h"
#include "utils/debug_drawing.h"
#include "utils/layer_masks.h"
#include "utils/scene_objects.h"
#include "utils/trajectories.h"
#include "utils/transforms.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class SceneHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        a = Spawn(R"({"name": "A", "position": [10, 0, 0], "scale": [-2, 2, 2], "components": {"SpriteRenderer": {}},
            "children": [{"name": "B", "active": false, "components": {"SpriteRenderer": {}}, "children": [{"name": "C"}]}]})");
        b = a->transform().child(0).gameObject();
        c = b->transform().child(0).gameObject();
    }

    static const std::vector<DebugLines::Line>& lines() { return Shared<DebugLines>().lines(); }

    Ref<SceneObject> a, b, c;
};

auto IsLine(const Vector3& from, const Vector3& to) {
    return testing::FieldsAre(Near(from), Near(to), testing::_, testing::_);
}

} // namespace

TEST_F(SceneHelpersTest, SetsOneCoordinate) {
    Engine::Transform& transform = b->transform();
    // The parent stands at x = 10 with scale -2, so world x = 4 becomes local x = (4 - 10) / -2 =
    // 3, and world z = 6 becomes local z = 3.
    ToX(transform, 4);
    ToLocalY(transform, 1);
    ToZ(transform, 6);
    EXPECT_EQ(transform.localPosition(), Vector3(3, 1, 3));
    ToLocalScale(transform, 1, 5);
    // An axis index past 2 throws and leaves the scale as it was.
    EXPECT_THROW(ToLocalScale(transform, 3, 9), std::out_of_range);
    EXPECT_EQ(transform.localScale(), Vector3(1, 5, 1));
    EXPECT_EQ(GetNameWithHierarchy(c->transform()), "A/B/C");
}

TEST_F(SceneHelpersTest, TurnsTowardPointsAndFindsTheClosest) {
    Engine::Transform& origin = SceneObject::Create("Origin")->transform();
    EXPECT_THAT(LookAt(origin, {-3, 0, 0}, 5) * Axis::Forward, Near(-Axis::Right));
    LookAt2D(origin, a->transform());
    EXPECT_THAT(origin.up(), Near(Axis::Right));

    const std::vector<Ref<Engine::Transform>> transforms{origin, b->transform(), a->transform()};
    // B and A both stand at (10, 0, 0), so this is a tie and the earlier entry wins.
    EXPECT_EQ(GetClosest({9, 0, 0}, transforms), transforms[1]);
    EXPECT_FALSE(GetClosest({}, std::span(transforms).first(0)));
}

TEST_F(SceneHelpersTest, CarriesRectanglesAndBoxesThroughATransform) {
    const Rect local{{1, 1}, {2, 3}};
    const Rect world{{8, 2}, {-4, 6}};
    // The corner goes to 10 - 2 * 1 = 8 and the width to 2 * -2 = -4. Keeping the negative width
    // lets the inverse give back the same rectangle.
    EXPECT_EQ(TransformRect(a->transform(), local), world);
    EXPECT_EQ(InverseTransformRect(a->transform(), world), local);

    const Bounds box =
        Transform({{0, 0, 1}, {1, 2, 3}}, *Spawn<Engine::Transform>(R"({"rotation": [0, 90, 0], "scale": 2})"));
    EXPECT_THAT(box.center, Near({2, 0, 0}));
    // The centre is scaled and turned, but the size is only scaled: a turned box would measure 6 x
    // 4 x 2.
    EXPECT_THAT(box.size, Near({2, 4, 6}));
}

TEST_F(SceneHelpersTest, SwitchesObjectsAndLayers) {
    ChangeLayerWithChildren(*a, 5);
    EXPECT_EQ(c->layer(), 5);
    EXPECT_TRUE(SetActiveIfMe(*b, b));
    EXPECT_TRUE(c->isActiveInHierarchy());
    EXPECT_FALSE(SetActiveIfMe(*b, nullptr));
    // C is already inactive in the hierarchy through B, so its own flag has to be the one
    // compared.
    SetActiveIfNot(*c, false);
    EXPECT_FALSE(b->isActiveSelf() || c->isActiveSelf());

    const LayerMask mask = AddToLayerMask({0b001}, {"Ground", "NoSuchLayer"});
    EXPECT_EQ(mask.bits, 1u | 1u << Layers::Find("Ground"));
    EXPECT_EQ(RemoveFromLayerMask(mask, {"Ground", "UI", "NoSuchLayer"}).bits, 1u);
    // Layer numbers wrap at 32, so 34 tests bit 2.
    EXPECT_TRUE(Contains({0b101}, 34));
    EXPECT_FALSE(Contains({0b101}, 1));
}

TEST_F(SceneHelpersTest, LooksUpComponents) {
    const auto onA = a->Find<SpriteRenderer>();
    const auto onB = b->Find<SpriteRenderer>();
    EXPECT_EQ(GetComponentSelfOrInParent<SpriteRenderer>(*b), onB);
    // The search upward passes over the inactive B, while the true in the next call includes it.
    EXPECT_EQ(GetComponentSelfOrInParent<SpriteRenderer>(c->transform()), onA);
    EXPECT_EQ(TryGetComponentInParent<SpriteRenderer>(*c, true), onB);
    EXPECT_THAT(GetComponentsSelfAndChildren<SpriteRenderer>(*a), ElementsAre(onA, onB));

    const std::vector objects{c, b};
    // The result is lazy: ToVector searches anew, so the component added to C below turns up, in
    // the order of objects.
    const auto sprites = GetComponents<SpriteRenderer>(objects);
    EXPECT_THAT(sprites.ToVector(), ElementsAre(onB));
    EXPECT_EQ(GetOrAddComponent<SpriteRenderer>(*b), onB);
    const auto added = GetOrAddComponent<SpriteRenderer>(*c);
    EXPECT_THAT(sprites.ToVector(), ElementsAre(added, onB));
}

TEST_F(SceneHelpersTest, LoadsATemplateByItsClassName) {
    WriteContent("SpriteRenderer.json", R"({"components": {"SpriteRenderer": {}}})");
    EXPECT_FALSE(LoadPrefab<Engine::Transform>());
    const auto prefab = LoadPrefab<SpriteRenderer>();
    EXPECT_TRUE(IsPrefab(prefab->gameObject()));
    EXPECT_FALSE(IsPrefab(InstantiateWithPrefabReference(prefab, c->transform())->gameObject()));
}

TEST_F(SceneHelpersTest, DrawsABoxThroughItsTransform) {
    DrawWireCube({{}, Vector3(2)}, a->transform());
    ASSERT_THAT(lines(), SizeIs(12));
    // Local x = -1 lands at 10 + 2 = 12 and x = 1 at 8, so the mirrored edge runs backwards.
    EXPECT_THAT(lines()[0], IsLine({12, -2, -2}, {8, -2, -2}));
    EXPECT_THAT(lines()[7], IsLine({12, 2, 2}, {12, 2, -2}));
    EXPECT_THAT(lines()[10], IsLine({8, -2, 2}, {8, 2, 2}));

    DrawGizmosWireCubeWithRotate({}, {}, Vector3(4));
    EXPECT_EQ(glm::abs(lines().back().to), Vector3(2));
    EXPECT_EQ(Shared<DebugLines>().gizmoMatrix, Matrix4(1));
}

TEST_F(SceneHelpersTest, DrawsGizmosForAFrameAndDebugLinesForTheirTime) {
    DrawLineGizmos(std::vector<Vector2>{{1, 1}});
    DrawWireFrame(std::vector{Axis::Up, Axis::Right});
    DrawGizmosCross({{}, Vector3(2)});
    // A single point gives no line, two points give a closed frame there and back, and the cross
    // is two diagonals of the box.
    EXPECT_THAT(lines(), ElementsAre(IsLine(Axis::Up, Axis::Right), IsLine(Axis::Right, Axis::Up),
                                     IsLine(Vector3(-1), Vector3(1)), IsLine({-1, 1, -1}, {1, -1, 1})));

    CustomDebug::DrawOctahedron({}, 3, Colors::Red, 1);
    RunFor(0.5f);
    // The gizmo lines are gone by now, while the octahedron's edges last their full second. Its 3
    // is the length of an edge, not a radius.
    ASSERT_THAT(lines(), SizeIs(12));
    for (const DebugLines::Line& line : lines()) EXPECT_NEAR(glm::distance(line.from, line.to), 3, 1e-4f);
}

TEST(BuildFlagsTest, DevMustBeLowerCase) {
    EXPECT_TRUE(IsDevelopmentBuild("com.shop.dev"));
    EXPECT_FALSE(IsDevelopmentBuild("com.shop.DEV"));
}

TEST(TrajectoriesTest, AForceActsForOnePhysicsStep) {
    // With a step of 0.02 s the speed is 200 / 2 * 0.02 = 2, so x = 1 + 2 * 2 = 5. Gravity is
    // halved to -5, so y = -5 * 2 * 2 / 2 = -10.
    EXPECT_THAT(TrajectoryCalculate::Force({1, 0, 0}, {200, 0, 0}, 2, {0, -10, 0}, 0.5f, 2), Near({5, -10, 0}));
}

} // namespace Utils
