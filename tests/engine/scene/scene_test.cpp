/*
 * Checks the life of objects and components: the order of their calls, destruction and switching
 * from inside those calls, parenting, lookups, scene loads and repeatable runs. Most tests hang
 * actions on probes and compare the journal of calls as one string, so both the order and the
 * absence of further calls are verified. Taking the journal empties it, and Started() does so too,
 * which is why each comparison covers just what happened since. Destroy() and scene loads take
 * effect within the next frame, DestroyImmediate() and SetActive() at once.
 */
#include "engine/scene/scene.h"

#include "engine/math/random.h"
#include "engine/scene/probe.h"
#include "engine/tween/tween.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Near;
using Testing::Probe;
using SceneTest = Testing::ProbeTest;

TEST_F(SceneTest, ComponentsGetTheirCallsInOrderFromTheirFirstActivation) {
    const auto root = Spawn(R"({"name": "a", "active": false, "components": {"Probe": {}}, "children": [
        {"name": "b", "components": {"Probe": {}}}, {"name": "off", "components": {"Probe": {"enabled": false}}},
        {"name": "hidden", "active": false, "components": {"Probe": {}}}]})");
    RunFrames(1);
    // Nothing is called below an inactive root, not even create.
    EXPECT_EQ(Probe::Take(), "");

    root->SetActive(true);
    // All creates come before the first enable, so a component can rely on its neighbours having
    // been created. A disabled component is created but not enabled, and one on an inactive object
    // gets neither call.
    EXPECT_EQ(Probe::Take(), "a.create b.create off.create a.enable b.enable");
    RunFrames(1);
    EXPECT_EQ(Probe::Take(), "a.start b.start a.update b.update");

    Destroy(root);
    // The destruction is deferred: the reference stays valid and the objects still get their
    // update in the coming frame.
    EXPECT_TRUE(root);
    RunFrames(1);
    // The component that was never enabled gets destroy without disable, and the hidden one, never
    // created, gets nothing.
    EXPECT_EQ(Probe::Take(), "a.update b.update a.disable b.disable a.destroy b.destroy off.destroy");
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, AFrameHasItsPhysicsStepsFirstAndItsTimeScaledAndCapped) {
    struct Clocked : Behaviour {
        int steps = 0;
        std::string order;
        void OnFixedUpdate() override {
            EXPECT_EQ(Time::deltaTime(), 0.02f);
            // Just the first step is noted, so the text shows the order within the frame and the
            // counter shows how many steps there were.
            if (steps++ == 0) order += "fixed ";
        }
        void OnUpdate() override { order += "update "; }
        void OnLateUpdate() override { order += "late"; }
    };
    const auto clocked = Make<Clocked>();
    Time::SetTimeScale(2);
    runtime().Step(5);
    EXPECT_EQ(clocked->order, "fixed update late");
    // The 5 s are capped to 1/3 s and doubled by the time scale, which gives 2/3 s, and 0.667 /
    // 0.02 makes 33 whole steps. The unscaled time is not capped.
    EXPECT_EQ(clocked->steps, 33);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5);
}

TEST_F(SceneTest, ObjectsMayBeDestroyedOrSwitchedFromInsideTheirOwnCalls) {
    const auto a = Started("a");
    const auto b = Started("b", a->transform());
    const auto c = Started("c");
    c->on["update"] = [&] {
        c->gameObject().SetActive(false);
        c->gameObject().SetActive(true);
    };
    a->on["update"] = [&] { DestroyImmediate(a->gameObject()); };
    // Destroys the parent a second time while its destruction is under way, which must not repeat
    // any call.
    b->on["disable"] = [&] { DestroyImmediate(a->gameObject()); };
    RunFrames(1);
    // The whole branch is disabled before any of it is destroyed, and b loses its update of this
    // frame. Switched off and on in its own update, c is not updated twice.
    EXPECT_EQ(Probe::Take(), "a.update a.disable b.disable a.destroy b.destroy c.update c.disable c.enable");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, ADestroyCallMayDestroyAnAncestorOrAddAChild) {
    const auto a = Started("a");
    const auto b = Started("b", a->transform());
    Ref<SceneObject> late;
    // The hook runs while b is being destroyed, and it both adds a child to b and destroys the
    // parent above. The new child must not be left over, and b must not get its calls again.
    b->on["destroy"] = [&] {
        late = SceneObject::Create("late", b->transform());
        DestroyImmediate(a->gameObject());
    };
    DestroyImmediate(b->gameObject());
    EXPECT_EQ(Probe::Take(), "b.disable b.destroy a.disable a.destroy");
    EXPECT_FALSE(a || b || late);
}

TEST_F(SceneTest, AnActivationOvertakenByADeactivationMakesNoStaleCalls) {
    const auto a = Started("a");
    Started("b", a->transform());
    a->gameObject().SetActive(false);
    Probe::Take();
    // The object is switched off while its activation is still travelling down, so b must get
    // neither an enable nor a disable that would have no enable before it.
    a->on["enable"] = [&] { a->gameObject().SetActive(false); };
    a->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Probe::Take(), "a.enable a.disable");
}

TEST_F(SceneTest, AChildThatLeavesADyingParentInItsDisableCallLivesOn) {
    const auto a = Started("a");
    const auto b = Started("b", a->transform());
    b->on["disable"] = [&] { b->transform().SetParent(nullptr); };
    DestroyImmediate(a->gameObject());
    RunFrames(1);
    // Out of the dying branch b is in an active place again, so it is enabled, escapes the
    // destruction and is updated in the frame.
    EXPECT_EQ(Probe::Take(), "a.disable b.disable b.enable a.destroy b.update");
    // This probe outlives the test body, and its hook refers to a local variable that is about to
    // go.
    b->on.clear();
}

TEST_F(SceneTest, AnExceptionInOneComponentLeavesTheFrameIntact) {
    const auto a = Started("a");
    Started("b");
    // Using an empty reference throws, with the class name in the message. It happens in both
    // frames, so the failing component goes on being updated and b gets its calls as usual.
    a->on["update"] = [] { Ref<Probe>()->name(); };
    RunFrames(2);
    EXPECT_EQ(Probe::Take(), "a.update b.update a.update b.update");
    EXPECT_THAT(TakeLog(Log::Level::Exception),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("Probe"))));
    EXPECT_FALSE(runtime().exitCode());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Transform& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})")->transform();
    Transform& child = Spawn(R"({"position": [5, 2, 3]})")->transform();
    child.SetParent(parent);
    // The child is 4 along x from the parent, which is the parent's forward after the turn by 90
    // degrees, and the scale of 2 halves it to a local z of 2.
    EXPECT_THAT(child.localPosition(), Near({0, 0, 2}));
    EXPECT_THAT(child.localScale(), Near(Vector3(0.5f)));
    EXPECT_THAT(child.forward(), Near(Axis::Forward));

    parent.SetLocalEulerAngles({});
    // With the turn undone, the local 2 counts double along the world's z: 3 + 2 * 2 = 7.
    EXPECT_THAT(child.position(), Near({1, 2, 7}));
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    // A parent scaled to zero cannot be inverted, so placing the child in world space must not
    // divide its way to infinity or NaN.
    parent.SetLocalScale({});
    child.SetPosition({9, 9, 9});
    EXPECT_TRUE(Math::IsFinite(child.localPosition()));
}

TEST_F(SceneTest, LookupsFindClassesAndInterfacesInHierarchyOrder) {
    struct INamed {
        virtual ~INamed() = default;
        virtual std::string label() const = 0;
    };
    struct Tag : Behaviour, INamed {
        std::string label() const override { return name(); }
    };
    const auto root = Spawn(R"({"children": [{"name": "a", "children": [{"name": "b"}]},
                                             {"name": "off", "active": false}, {"name": "c"}]})");
    // Added in an order unlike that of the hierarchy, so a lookup that returned them in order of
    // creation would fail.
    for (const auto* path : {"c", "off", "a/b", "a"}) root->transform().FindChild(path)->gameObject().Add<Tag>();
    const auto labels = [](const std::vector<Ref<INamed>>& found) {
        std::string text;
        for (const auto& each : found) text += each->label() + " ";
        return text;
    };
    // Find() looks at the object itself and not at its children.
    EXPECT_FALSE(root->Find<INamed>());
    EXPECT_EQ(labels(root->FindAllInChildren<INamed>()), "a b c ");
    EXPECT_EQ(labels(root->transform().FindChild("a/b")->FindAllInParents<INamed>()), "b a ");
    // Child 2 is "c", and moving it among its siblings has to show in the order of the next
    // lookup.
    root->transform().child(2).SetAsFirstSibling();
    EXPECT_EQ(labels(FindAllInScenes<INamed>(Include::Inactive)), "c a b off ");
}

TEST_F(SceneTest, ASingleLoadReplacesEverythingButWhatIsKept) {
    WriteContent("Scenes/One.json", R"({"objects": [{"name": "one", "components": {"Probe": {}}}]})");
    WriteContent("Scenes/Two.json", R"({"objects": [{"name": "two", "components": {"Probe": {}}}]})");
    Launch("One");
    Scenes::KeepAcrossLoads(Started("kept")->gameObject());

    Scenes::Load("Two", LoadMode::Additive);
    // The load has been asked for but not carried out; the scene appears in the next frame, before
    // the updates.
    EXPECT_FALSE(Scenes::Find("Two"));
    RunFrames(1);
    EXPECT_EQ(Probe::Take(), "two.create two.enable two.start one.update kept.update two.update");

    Scenes::Load("One");
    Scenes::Load("Nowhere");
    RunFrames(1);
    // The old scenes go before the new one is created, the last loaded first. The failed request
    // for "Nowhere" neither cancels the load before it nor harms the kept object.
    EXPECT_EQ(Probe::Take(),
              "two.disable two.destroy one.disable one.destroy one.create one.enable one.start kept.update one.update");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneTest, TwoEnginesInTurnGiveTheSameRun) {
    struct Wanderer : Behaviour {
        void OnStart() override { Run(CoWander()); }
        Routine CoWander() {
            co_await Tween::Move(transform(), Random::OnUnitSphere(), Random::Range(0.1f, 0.4f));
            // For the first two seconds each wanderer leaves at least one successor, so the
            // population does not die out early, and after that growth depends on chance alone.
            if (Time::time() < 2) Instantiate(Ref(this));
            if (Random::Value() < 0.3f) Instantiate(Ref(this));
            if (Random::Value() < 0.5f) Destroy(gameObject(), 0.1f);
        }
    };
    const auto play = [&](std::uint64_t seed) {
        Launch({}, seed);
        Make<Wanderer>();
        RunFor(3);
        std::vector<Vector3> positions;
        for (const auto& each : FindAllInScenes<Wanderer>()) positions.push_back(each->transform().position());
        return positions;
    };
    const auto first = play(7);
    // Guards the comparisons below, which would prove little with a nearly empty list.
    ASSERT_GT(first.size(), 2u);
    EXPECT_NE(play(8), first);
    // Played again after a run with another seed, so any state that leaked from one engine into
    // the next would show as a difference.
    EXPECT_EQ(play(7), first);
}

} // namespace
} // namespace Engine
