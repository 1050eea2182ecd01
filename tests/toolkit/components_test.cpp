/*
 * Pins how the toolkit's behaviours remember their component searches and how its wrappers serve
 * two kinds of component through one set of calls, and with them poses, the keeper and the test
 * mode. The tests build small objects from JSON, act on them through the toolkit and read the
 * outcome there or from the engine's own component. The order of calls matters in the tests of
 * searches, because an early search that found nothing shapes the later answers.
 */
#include "toolkit/components/collider_wrapper.h"
#include "toolkit/components/qm_behaviour.h"
#include "toolkit/components/rigidbody_wrapper.h"
#include "toolkit/components/sprite_wrapper.h"
#include "toolkit/components/test_mode.h"
#include "toolkit/components/text_wrapper.h"
#include "toolkit/components/transform_keeper.h"
#include "toolkit/toolkit_test.h"

namespace Quillmoor {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// With virtual bases, a class that reaches these interfaces by several paths still has one of
// each.
struct IShelf : virtual IGameObject, virtual ITransform {};

// The using declaration makes the named members of the base public here, so that the tests can
// call them.
struct Probe : QmBehaviour, IShelf {
    static void Describe(Fields<Probe>& fields) {
        fields.Add("title", &Probe::title);
        fields.Add("icon", &Probe::icon);
    }

    using QmBehaviour::_renderer, QmBehaviour::_renderers, QmBehaviour::_rigidbody, QmBehaviour::HasComponent,
        QmBehaviour::ReturnOrGet, QmBehaviour::ReturnOrGetParent, QmBehaviour::TryGetComponentByDict;

    UI::TextWrapper title;
    SpriteWrapper icon;
};

class ComponentsTest : public ToolkitTest {
protected:
    void Configure(Runtime& runtime) override {
        ToolkitTest::Configure(runtime);
        runtime.registry().Add<Probe>("Probe");
    }
};

} // namespace

TEST_F(ComponentsTest, TheFirstSearchForAClassAnswersForGood) {
    const auto prefab =
        Template(R"({"components": {"Probe": {}}, "children": [{"components": {"SpriteRenderer": {}}}]})");
    // The renderer is on the child, so a search of the probe's own object finds nothing. That
    // answer is kept, and even _renderer() stays empty. An optional that holds an empty reference
    // means that the class was searched for in vain.
    const auto ownFirst = Instantiate(prefab)->Find<Probe>();
    EXPECT_FALSE(ownFirst->HasComponent<Renderer>());
    EXPECT_FALSE(ownFirst->ReturnOrGet<Renderer>());
    EXPECT_FALSE(ownFirst->_renderer());
    EXPECT_THAT(ownFirst->TryGetComponentByDict<Renderer>(), testing::Optional(Ref<Renderer>()));
    // The search for several renderers has an answer of its own and still finds the child's.
    EXPECT_THAT(ownFirst->_renderers(), SizeIs(1));

    // A second copy, because each probe remembers for itself. Here _renderer() goes first and
    // finds the child's, which ReturnOrGet then gives too.
    const auto childrenFirst = Instantiate(prefab)->Find<Probe>();
    EXPECT_TRUE(childrenFirst->_renderer());
    EXPECT_TRUE(childrenFirst->ReturnOrGet<Renderer>());
    EXPECT_FALSE(childrenFirst->_rigidbody());
    const auto body = childrenFirst->gameObject().Add<Body>();
    // The body is there now, but the search before it was added has already answered.
    EXPECT_FALSE(childrenFirst->_rigidbody());
    // A new probe has no earlier answer to repeat, so it finds the body above it.
    EXPECT_EQ(Make<Probe>(childrenFirst->transform())->ReturnOrGetParent<Body>(), body);
    EXPECT_EQ(&childrenFirst->Find<IShelf>()->transform(), &body->transform());
}

TEST_F(ComponentsTest, ACallersHandleIsFilledUntilItHasHadATarget) {
    const auto probe = Make<Probe>();
    Ref<Body> cached;
    EXPECT_FALSE(QmBehaviour::ReturnOrGet(*probe, cached));
    probe->gameObject().Add<Body>();
    EXPECT_TRUE(QmBehaviour::ReturnOrGet(*probe, cached));
    // An empty handle is searched for again at each call, as the two calls above show. One whose
    // target was destroyed is not, so the second body goes unnoticed.
    DestroyImmediate(cached);
    probe->gameObject().Add<Body>();
    EXPECT_FALSE(QmBehaviour::ReturnOrGet(*probe, cached));
}

TEST_F(ComponentsTest, AWrapperWithoutAnInstanceLogsAndCarriesOn) {
    const auto probe = Make<Probe>();
    // Made before the body is added, and it does not look again later.
    const RigidbodyWrapper body(probe->gameObject());
    probe->gameObject().Add<Body>();
    EXPECT_FALSE(probe->icon.HasInstance() || body.HasInstance());
    EXPECT_EQ(&body.gameObject(), &probe->gameObject());
    // Asking whether there is an instance logs nothing. Each of the four uses below logs one
    // error.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre());

    probe->icon.SetColor(Colors::Red);
    probe->title.DOKill();
    EXPECT_FALSE(probe->icon.DOFade(0, 1));
    // All zeros, which is no rotation at all and differs from the identity.
    EXPECT_EQ(body.rotation(), Quaternion(0, 0, 0, 0));
    EXPECT_EQ(TakeLog(Log::Level::Error), std::vector<std::string>(4, "初期化に失敗しているかもしれません。"));
}

TEST_F(ComponentsTest, WrappersFromContentServeEitherKindOfACopysOwnParts) {
    // Two rounds cover all four kinds: the plain label with the sprite, then the rich label with
    // the image.
    for (const auto& [label, picture] : {std::pair{"Label", "SpriteRenderer"}, {"RichLabel", "Image"}}) {
        SCOPED_TRACE(label);
        // The doubled braces are how fmt prints single ones. The title is given by a bare name and
        // the icon by an object, and both forms must work.
        const auto original = Spawn<Probe>(fmt::format(
            R"({{"components": {{"Probe": {{"title": "Title", "icon": {{"_component": "Icon"}}}}}}, "children": [
                {{"name": "Title", "components": {{"{}": {{}}}}}}, {{"name": "Icon", "components": {{"{}": {{}}}}}}]}})",
            label, picture));
        original->title.SetText("Cake");
        // The copy's wrappers must point at the copy's own children, or its new text would show up
        // in the original.
        const auto copy = Instantiate(original);
        copy->title.SetText(copy->title.text() + "s");
        EXPECT_EQ(original->title.text(), "Cake");
        EXPECT_EQ(copy->FindInChildren<Label>()->text(), "Cakes");

        copy->title.DOAnchorPos({5, 6}, 0.1f);
        copy->title.DOColor(Colors::Blue, 0.1f);
        copy->icon.DOColor(Colors::Red, 0.1f);
        RunFor(0.2f);
        copy->title.SetAlpha(0.5f);
        copy->title.DOFade(0, 1);
        // Kills the fade before it has run a frame, so the alpha stays at 0.5.
        copy->title.DOKill();
        copy->icon.DOFade(0, 1).SetEase(Ease::Linear);
        // A quarter of the fade's second takes the alpha from 1 to 0.75. The 15 frames after the
        // kill show that it stays there.
        RunFrames(15);
        copy->icon.DOKill();
        RunFrames(15);
        EXPECT_EQ(copy->title.rectTransform()->anchoredPosition(), Vector2(5, 6));
        EXPECT_EQ(copy->title.color(), Colors::Blue.WithAlpha(0.5f));
        EXPECT_NEAR(copy->icon.alpha(), 0.75f, 1e-3f);
        EXPECT_EQ(copy->icon.color().WithAlpha(1), Colors::Red);
    }
}

TEST_F(ComponentsTest, AFlatBodyTakesWhatLiesInItsPlane) {
    for (const bool is3D : {true, false}) {
        SCOPED_TRACE(is3D);
        const auto object = Spawn(is3D ? R"({"components": {"Body": {"useGravity": false}, "BoxCollider": {}}})"
                                       : R"({"components": {"Body2D": {"gravityScale": 0}, "BoxCollider2D": {}}})");
        const RigidbodyWrapper body(*object);
        const ColliderWrapper collider(*object);
        // Multiplying by this drops what a flat body cannot hold: (1, 2, 3) becomes (1, 2, 0).
        const Vector3 axes{1, 1, is3D ? 1 : 0};
        EXPECT_TRUE(body.Is3D() == is3D && collider.Is2D() != is3D);

        body.SetPosition({1, 2, 3});
        // A turn about z lies in the plane, so both kinds can take it. It brings up round to
        // right.
        body.SetRotation(Math::Euler({0, 0, -90}));
        body.SetMaxAngularVelocity(3);
        collider.SetTrigger(true);
        EXPECT_THAT(body.position(), Near(Vector3(1, 2, 3) * axes));
        EXPECT_THAT(collider.bounds().center, Near(body.position()));
        EXPECT_THAT(body.rotation() * Axis::Up, Near(Axis::Right));
        // The flat body takes the call without complaint and reports 0.
        EXPECT_EQ(body.maxAngularVelocity(), is3D ? 3 : 0);
        EXPECT_TRUE(collider.isTrigger());

        body.AddForce({1, 0, 1}, ForceMode::Impulse);
        body.AddForce({0, 1, 0}, ForceMode::VelocityChange);
        RunFor(0.1f);
        // In 3D both pushes change the velocity by 1. The flat body loses the z part, and its
        // velocity change comes to no more than a force of 1 gives in one fixed step.
        EXPECT_THAT(body.velocity(), Near(is3D ? Vector3(1) : Vector3(1, Time::fixedDeltaTime, 0)));
    }
}

TEST_F(ComponentsTest, PosesAreTakenBlendedAndApplied) {
    using namespace PRSExtensions;
    Transform& child = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                 "children": [{"position": [0, 0, 1], "scale": 3}]})")
                           ->transform()
                           .child(0);
    // The child's offset of 1 is doubled by the parent's scale and turned from z to x, which puts
    // it at 1 + 2 = 3.
    const PRS world = GetWorldPRS(child);
    EXPECT_THAT(world.position, Near({3, 0, 0}));
    // The scale is the child's own 3, not the 6 that it has with its parent's.
    EXPECT_EQ(world.scale, Vector3(3));

    const PRS home{{}, {}, Vector3(1)};
    const PRS halfway = PRS::Lerp(world, home, 0.5f);
    // Adding the two checks both at once: (1.5, 0, 0) and (2, 2, 2).
    EXPECT_THAT(halfway.position + halfway.scale, Near({3.5f, 2, 2}));
    EXPECT_THAT(Math::ToEuler(halfway.rotation), Near({0, 45, 0}));
    // The factor is held to 1. Going on to 2 would take the scale from 3 past 1 to -1.
    EXPECT_EQ(PRS::Lerp(world, home, 2).scale, home.scale);

    // Sets the position alone. Facing x with a scale of 3 is kept, so the sum is (5 + 1 + 3, 5 +
    // 3, 5 + 3).
    NullablePRS(Vector3(5)).Set(child);
    EXPECT_THAT(child.position() + child.forward() + child.localScale(), Near({9, 8, 8}));
    DOWorldPRS(child, home, 0.1f);
    // Does not hold the pose back: the child still ends at the origin, facing forward.
    Tween::Kill(child);
    RunFor(0.2f);
    EXPECT_THAT(child.position() + child.forward(), Near(Axis::Forward));
}

TEST_F(ComponentsTest, AKeeperBringsItsActiveChildrenBack) {
    const auto keeper = Spawn<TransformKeeper>(R"({"components": {"TransformKeeper": {}}, "children": [
        {"name": "A", "position": [1, 2, 3], "children": [{"name": "A1"}, {"name": "A2"}]},
        {"name": "B", "active": false, "children": [{"name": "B1"}]}]})");
    // Saving twice must not list anything twice: three transforms are kept, not six. B is
    // inactive, so it is left out along with its child.
    keeper->SaveChildren();
    keeper->SaveChildren();
    const auto kept = Instantiate(keeper)->GetTransforms().ToVector();
    ASSERT_THAT(kept, SizeIs(3));
    EXPECT_EQ(kept[0]->name() + kept[1]->name() + kept[2]->name(), "AA1A2");

    kept[0]->SetLocalPosition({});
    DestroyImmediate(kept[1]->gameObject());
    // A1 has been destroyed, so two of the three set out.
    EXPECT_THAT(kept[0]->FindInParents<TransformKeeper>()->Back(1, Ease::Linear), SizeIs(2));
    // Goes while it is on its way, which must not disturb A.
    Destroy(kept[2]->gameObject());
    RunFrames(30);
    // Half of a linear second from the origin towards (1, 2, 3).
    EXPECT_THAT(kept[0]->localPosition(), Near({0.5f, 1, 1.5f}));
}

TEST_F(ComponentsTest, TestModeIsOffAtEveryLaunch) {
    TestMode::Set(true);
    EXPECT_TRUE(TestMode::isOn());
    // The mode was switched on before this launch, which must clear it.
    Launch();
    EXPECT_FALSE(TestMode::isOn());
}

} // namespace Quillmoor
