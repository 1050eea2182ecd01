/*
 * Checks when contact calls are sent, to whom and in what order, by comparing the text that
 * ContactRecorder components collect with results worked out by hand. A typical test places an
 * Area and an Item, moves them between physics steps, and empties the recorders with Take, so a
 * change shows in the calls of the next RunSteps. Take leaves the stay count alone, so a test that
 * reuses a recorder resets `stays` or adds up the total itself. The last test replaces the worked
 * results with an overlap query, run after random changes.
 */
#include <map>

#include "engine/math/random.h"
#include "physics_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;

class ContactsTest : public PhysicsFixture {
protected:
    // A 2 x 2 x 2 trigger without a body: at the origin its faces lie at 1 and -1. Having no body,
    // it depends on the visitor to bring one.
    static Ref<BoxCollider> Area(std::string name = "Area", const Vector3& position = {}) {
        const auto area = Box(std::move(name), position, Vector3(2));
        area->SetTrigger(true);
        return area;
    }
    // A unit cube with a kinematic body, so gravity leaves it where the test puts it. Its faces
    // are 0.5 from its centre, which the positions below count on.
    static Ref<BoxCollider> Item(std::string name = "Item", const Vector3& position = {}) {
        const auto item = Box(std::move(name), position);
        WithBody(item, true);
        return item;
    }
};

// At x = 1.51 the item's near face is at 1.01, just outside the area's face at 1; at 1.49 it is at
// 0.99, just inside. Of the four steps spent inside, the first gives the enter and the other three
// a stay each. Of the two steps after leaving, one gives the exit and neither adds a stay.
TEST_F(ContactsTest, BothSidesHearOfEnterStayAndExit) {
    // A visitor that is itself a trigger must give the same calls as a solid one.
    for (const bool isVisitorTrigger : {false, true}) {
        Launch();
        const auto item = Item("Item", {1.51f, 0, 0});
        item->SetTrigger(isVisitorTrigger);
        const auto area = Record(Area());
        const auto visitor = Record(item);
        RunSteps();
        EXPECT_THAT(area->Take(), IsEmpty());

        item->transform().SetPosition({1.49f, 0, 0});
        RunSteps(4);
        item->transform().SetPosition({1.51f, 0, 0});
        RunSteps(2);
        EXPECT_THAT(area->Take(), ElementsAre("enter Item", "exit Item"));
        EXPECT_THAT(visitor->Take(), ElementsAre("enter Area", "exit Area"));
        EXPECT_EQ(area->stays, 3);
        EXPECT_EQ(visitor->stays, 3);
    }
}

/// Listens for nothing.
class Deaf final : public Behaviour {};

// The item's near face is at 0.9, so the pair overlaps throughout. A recorder added late must
// count a stay in its very first step, since the enter is long past; three steps give three stays.
TEST_F(ContactsTest, AStayReachesWhoeverListensHoweverLongThePairHasBeenSilent) {
    Launch();
    const auto area = Area();
    area->gameObject().Add<Deaf>();
    const auto item = Item("Item", {1.4f, 0, 0});
    item->gameObject().Add<Deaf>();
    // Once nobody on either side has been found to listen, the pair is set aside.
    RunSteps(5);

    const auto late = Record(area);
    RunSteps(3);
    EXPECT_EQ(late->stays, 3);
    DestroyImmediate(late);
    RunSteps(3);

    // A listener on the other side, and one reached through the visitor's body.
    const auto visitor = Record(item);
    RunSteps(2);
    EXPECT_EQ(visitor->stays, 2);
    // The part is centred at 1.4 - 0.4 = 1 with size 0.5, so it spans 0.75 to 1.25 and starts
    // inside the area. It has no body of its own: its calls reach the recorder through the item's
    // body above it.
    const auto child = SceneObject::Create("Part", item->transform());
    child->transform().SetLocalPosition({-0.4f, 0, 0});
    child->Add<BoxCollider>([](BoxCollider& box) { box.SetSize(Vector3(0.5f)); });
    RunSteps(2);
    // Two stays were counted before the part came, two more come from the item's own box and one
    // from the part's second step. The log holds a single enter, the part's, because the item
    // entered before this recorder existed.
    EXPECT_EQ(visitor->stays, 2 + 2 + 1) << "the part's first step is an enter";
    EXPECT_THAT(visitor->Take(), ElementsAre("enter Area"));
}

/// Writes down whom each trigger stay is with, in the order they come.
class StayLog final : public Behaviour {
public:
    std::vector<std::string> stays;

private:
    void OnTriggerStay(Collider& other) override { stays.push_back(other.name()); }
};

// The item first spans 0 to 1, inside the first area and clear of the second, which begins at 1.3.
// That makes the pair with the first area the older one.
TEST_F(ContactsTest, TriggerStaysComeOldestPairFirstEvenAfterAPairWasSilent) {
    Launch();
    Area("First");
    const auto second = Area("Second", {2.3f, 0, 0});
    Record(second);
    const auto item = Item("Item", {0.5f, 0, 0});
    // Nobody hears the item in the first area, so that pair is set aside; the second area listens.
    RunSteps(3);
    // Spanning 0.9 to 1.9, the item still meets the first area, which ends at 1, and now the
    // second too. The older pair never parts, so it keeps its place ahead of the newer one.
    item->transform().SetPosition({1.4f, 0, 0});
    RunSteps(3);

    // Added once both enters are past, so each of the two steps writes one stay per area.
    const auto log = item->gameObject().Add<StayLog>();
    RunSteps(2);
    EXPECT_THAT(log->stays, ElementsAre("First", "Second", "First", "Second"));
}

// The misses are placed where the bounds still overlap or where a wrongly turned shape would
// touch, so a test of bounds alone would fail them.
TEST_F(ContactsTest, OverlapIsDecidedByTheShapesAndNotTheirBounds) {
    struct Case {
        const char* collider;
        Vector3 position;
        bool touches;
    };
    constexpr auto Sphere = R"("SphereCollider": {})";
    constexpr auto Lying = R"("CapsuleCollider": {"direction": 0, "height": 4})";
    constexpr auto Spike = R"("ConvexCollider": {"points": [[-2, 0, 0], [0, 1, 1], [0, 1, -1], [0, -1, 0]]})";
    // The ball, of radius 0.5, is measured from the area's edge at (1, 1): 0.34 along both axes is
    // 0.48 away and touches, 0.37 is 0.52 and misses. The lying capsule reaches 2 along x, so from
    // 2.9 its tip is at 0.9; at height 1.6 its underside is at 1.1, where a standing one would
    // reach down into the area. The spike's tip is at x = 0.9, but moved 1.5 along z it passes
    // beside the area although its bounds do not. An empty position puts the shape at the area's
    // centre.
    for (const auto& [collider, position, touches] :
         {Case{Sphere, {1.34f, 0, 1.34f}, true}, Case{Sphere, {1.37f, 0, 1.37f}, false}, Case{Sphere, {}, true},
          Case{Lying, {2.9f, 0, 0}, true}, Case{Lying, {0, 1.6f, 0}, false}, Case{Lying, {}, true},
          Case{Spike, {2.9f, 0, 0}, true}, Case{Spike, {2.9f, 0, 1.5f}, false},
          Case{R"("BoxCollider": {})", {}, true}}) {
        SCOPED_TRACE(testing::Message() << collider << testing::PrintToString(position));
        Launch();
        const auto area = Record(Area());
        const auto json = fmt::format(R"({{"components": {{"Body": {{"isKinematic": true}}, {}}}}})", collider);
        Spawn(json)->transform().SetPosition(position);
        RunSteps();
        EXPECT_EQ(area->Take().size(), touches ? 1u : 0u);
    }
}

TEST_F(ContactsTest, ARoundTriggerHearsOfTheSmallThingsWithinItsReachAndNoOthers) {
    // A capsule of radius 1 whose spine runs from -1 to 1 along y (or x, lying), or a ball of radius 1, and a box of
    // 0.4 x 0.2 x 0.2.
    constexpr auto Capsule = R"("CapsuleCollider": {"radius": 1, "height": 4, "isTrigger": true})";
    constexpr auto Lying = R"("CapsuleCollider": {"radius": 1, "height": 4, "direction": 0, "isTrigger": true})";
    constexpr auto Ball = R"("SphereCollider": {"radius": 1, "isTrigger": true})";
    struct Case {
        const char* round;
        Vector3 position;
        float turn;
        bool touches;
    };
    // The body belongs to the round trigger here and the box has none. The box's half sizes are
    // 0.2, 0.1 and 0.1, so a ball of radius 1 is reached from z = 1.05 (near face at 0.95) and not
    // from 1.15 (1.05). Lying, the capsule ends at x = 2, which a box at 2.15 reaches with its
    // face at 1.95.
    for (const auto& [round, position, turn, touches] : {
             // Wholly inside, near the rim, just clear of it along x (the box's face is at 0.2 beyond its centre).
             Case{Capsule, {0.3f, 0.5f, 0}, 0, true},
             Case{Capsule, {1.15f, 0, 0}, 0, true},
             Case{Capsule, {1.25f, 0, 0}, 0, false},
             // Beyond the end of the spine, the rim is the cap's: 1 from (0, 1, 0) to the box's bottom face.
             Case{Capsule, {0, 2.05f, 0}, 0, true},
             Case{Capsule, {0, 2.15f, 0}, 0, false},
             // A corner first: the nearest corner of a box at (c, 0, c) is (c - 0.2, c - 0.1).
             Case{Capsule, {0.85f, 0, 0.85f}, 0, true},  // 0.65, 0.75: 0.99 from the spine
             Case{Capsule, {0.87f, 0, 0.87f}, 0, false}, // 0.67, 0.77: 1.02
             // Turned a quarter about y, its long side faces x.
             Case{Capsule, {1.05f, 0, 0}, 90, true},
             Case{Capsule, {1.15f, 0, 0}, 90, false},
             Case{Lying, {2.15f, 0, 0}, 0, true},
             Case{Lying, {2.25f, 0, 0}, 0, false},
             Case{Lying, {1, 1.05f, 0}, 0, true},
             Case{Ball, {0, 0, 1.05f}, 0, true},
             Case{Ball, {0, 0, 1.15f}, 0, false},
             Case{Ball, {0, 1.15f, 0}, 0, false},
             Case{Ball, {}, 45, true},
         }) {
        SCOPED_TRACE(testing::Message() << round << testing::PrintToString(position) << " turned " << turn);
        Launch();
        const auto hand =
            Record(Spawn<Collider>(fmt::format(R"({{"components": {{"Body": {{"isKinematic": true}}, {}}}}})", round)));
        const auto box = Box("Bill", position, Vector3(0.4f, 0.2f, 0.2f));
        box->transform().SetRotation(Math::Euler({0, turn, 0}));
        RunSteps();
        // Comparing the whole log also catches a repeated enter or a call that should not be
        // there.
        EXPECT_EQ(hand->Take(), touches ? std::vector<std::string>{"enter Bill"} : std::vector<std::string>{});
    }
}

TEST_F(ContactsTest, ARoundTriggerMeetsARoundThingWithinTheSumOfTheirRadiiOfItsSpine) {
    // A ball of radius 1 at the origin, or a capsule of radius 1 whose spine runs from -1 to 1 along y; the visitor a
    // ball of 0.5, or a capsule of radius 0.5 whose spine runs 0.5 either way along y (or x, lying): they meet while
    // their spines come within 1.5 of each other.
    constexpr auto Ball = R"("SphereCollider": {"radius": 1, "isTrigger": true})";
    constexpr auto Capsule = R"("CapsuleCollider": {"radius": 1, "height": 4, "isTrigger": true})";
    constexpr auto Small = R"("SphereCollider": {"radius": 0.5})";
    constexpr auto Standing = R"("CapsuleCollider": {"radius": 0.5, "height": 2})";
    constexpr auto Lying = R"("CapsuleCollider": {"radius": 0.5, "height": 2, "direction": 0})";
    struct Case {
        const char* area;
        const char* visitor;
        Vector3 position;
        bool touches;
    };
    // Here the visitor carries the body and the area has none. The cases with a shared centre or
    // crossing spines matter because the distance between the spines is then zero and gives no
    // direction to work with.
    for (const auto& [area, visitor, position, touches] : {
             // Sharing the centre exactly, and the spine passing through it.
             Case{Ball, Small, {}, true},
             Case{Ball, Standing, {}, true},
             Case{Ball, Standing, {0, 0.3f, 0}, true},
             Case{Ball, Small, {1.05f, 0, 1.05f}, true},  // 1.48 apart
             Case{Ball, Small, {1.07f, 0, 1.07f}, false}, // 1.51
             Case{Ball, Standing, {1.45f, 0, 0}, true},
             Case{Ball, Standing, {1.55f, 0, 0}, false},
             // Above, the visitor's spine ends 0.5 below its centre.
             Case{Ball, Standing, {0, 1.95f, 0}, true},
             Case{Ball, Standing, {0, 2.05f, 0}, false},
             Case{Ball, Lying, {1.95f, 0, 0}, true},
             Case{Ball, Lying, {2.05f, 0, 0}, false},
             Case{Capsule, Standing, {0, 0.5f, 0}, true},
             Case{Capsule, Standing, {1.45f, 0.9f, 0}, true},
             Case{Capsule, Standing, {1.55f, 0.9f, 0}, false},
             // Crossing the spine, and end to end: from (0, 1) to (1.4, 1.5) is 1.49, to (1.45, 1.5) 1.53.
             Case{Capsule, Lying, {0, 0, 1.45f}, true},
             Case{Capsule, Lying, {0, 0, 1.55f}, false},
             Case{Capsule, Lying, {1.9f, 1.5f, 0}, true},
             Case{Capsule, Lying, {1.95f, 1.5f, 0}, false},
         }) {
        SCOPED_TRACE(testing::Message() << area << " " << visitor << testing::PrintToString(position));
        Launch();
        const auto round = Record(Spawn<Collider>(fmt::format(R"({{"components": {{{}}}}})", area)));
        const auto json = fmt::format(R"({{"components": {{"Body": {{"isKinematic": true}}, {}}}}})", visitor);
        Spawn(json)->transform().SetPosition(position);
        RunSteps();
        EXPECT_EQ(round->Take().size(), touches ? 1u : 0u);
    }
}

// The hand's spine runs from y = -0.3 to 4.3 (centre 2, half height 3.5 less the radius), past the
// bills' heights of -0.1 to 0.1, so its reach sideways is the full 1.2.
TEST_F(ContactsTest, AHandSweptThroughAPileHearsOnceOfEachThingThatItPasses) {
    // Bills of 0.46 x 0.05 x 0.26 every 0.5 along x and z; the hand reaches 1.2 from its path along x, so it passes
    // over the rows from z = -1 to 1 (whose near sides are at most 1.13 away) and misses those at 1.5 (1.37 away).
    const auto hand = Record(Spawn<Collider>(R"({"components": {"Body": {"isKinematic": true},
        "CapsuleCollider": {"radius": 1.2, "height": 7, "isTrigger": true}}})"));
    hand->transform().SetPosition({-8, 2, 0});
    for (int row = -3; row <= 3; ++row) {
        for (int column = -8; column <= 8; ++column) {
            // A bill is named after its row alone, so the 17 bills of a row are counted together
            // under one name.
            const auto bill = Box(fmt::format("{}", row), {column * 0.5f, 0.05f * ((column + row) % 3), row * 0.5f},
                                  {0.46f, 0.05f, 0.26f});
            bill->SetTrigger(true);
            WithBody(bill, true);
        }
    }
    RunSteps();
    // The hand ends at x = 7.9. At both ends of the sweep it is clear of the bills, which span
    // -4.23 to 4.23, so each enter must have its exit by then.
    for (int step = 0; step < 160; ++step) {
        hand->transform().SetPosition({-8 + step * 0.1f, 2, 0});
        RunSteps();
    }
    std::map<std::string, int> enters, exits;
    for (const std::string& call : hand->Take()) {
        // The first word picks the map and the rest, the row's name, is the key.
        ++(call.starts_with("enter") ? enters : exits)[call.substr(call.find(' ') + 1)];
    }
    EXPECT_EQ(enters, exits);
    // Rows 3 and -3 must be absent altogether; a bill heard of twice would raise its row above 17.
    EXPECT_EQ(enters, (std::map<std::string, int>{{"-2", 17}, {"-1", 17}, {"0", 17}, {"1", 17}, {"2", 17}}));
}

// The coin's near face is at 5.7, inside the hand's box, which ends at 6, but beyond the carrier's
// own, which ends at 5.5. What the carrier hears therefore comes through the hand. The hand and
// the carrier overlap too, yet give no call, being parts of one body.
TEST_F(ContactsTest, CallsReachTheCollidersObjectAndItsBodysButNoDisabledBehaviour) {
    const auto body = Item("Carrier", {5, 0, 0});
    const auto hand = Area("Hand", {5, 0, 0});
    hand->transform().SetParent(body->transform());
    const auto onBody = Record(body), onHand = Record(hand), disabled = Record(hand);
    disabled->SetEnabled(false);
    Box("Coin", {6.2f, 0, 0});
    RunSteps();
    EXPECT_THAT(onHand->Take(), ElementsAre("enter Coin"));
    EXPECT_THAT(onBody->Take(), ElementsAre("enter Coin"));
    EXPECT_THAT(disabled->Take(), IsEmpty());
}

// Both switches happen between two steps, and the pair must still start anew: an enter with no
// exit before it, and no stay. In the second half the item comes back out of reach, so nothing at
// all is heard.
TEST_F(ContactsTest, SwitchingOffSendsNoExitAndSwitchingOnIsAFreshEnter) {
    const auto area = Record(Area());
    const auto item = Item();
    RunSteps();
    area->Take();

    item->SetEnabled(false);
    item->SetEnabled(true);
    RunSteps();
    EXPECT_THAT(area->Take(), ElementsAre("enter Item"));

    item->gameObject().SetActive(false);
    item->transform().SetPosition({9, 0, 0});
    item->gameObject().SetActive(true);
    RunSteps(2);
    EXPECT_THAT(area->Take(), IsEmpty());
    // The count was not reset in this test, so it also shows that switching the item back on was
    // not taken for a stay.
    EXPECT_EQ(area->stays, 0);
}

// All three items enter in the same step. The area's first call removes all of them, so the enters
// still due, to the items and to the area, must be dropped: one call in total.
TEST_F(ContactsTest, WhatACallRecyclesOrDestroysIsNotHeardOfAgain) {
    using Action = void (*)(SceneObject&);
    const Action recycle = [](SceneObject& object) {
        object.SetActive(false);
        object.transform().SetPosition({9, 0, 0});
        object.SetActive(true);
    };
    const Action destroy = [](SceneObject& object) { DestroyImmediate(object); };
    for (const Action action : {recycle, destroy}) {
        Launch();
        const auto area = Record(Area());
        const std::vector items{Item("A"), Item("B"), Item("C")};
        int callsToItems = 0;
        for (const auto& item : items) Record(item)->onEnter = [&](Collider&) { ++callsToItems; };
        area->onEnter = [&](Collider&) {
            for (const auto& item : items) action(item->gameObject());
        };
        RunSteps(3);
        EXPECT_EQ(area->Take().size(), 1u);
        EXPECT_EQ(area->stays, 0);
        EXPECT_EQ(callsToItems, 0);
    }
}

// The first recorder throws from inside its call. The error ends up in the log, and the second
// recorder on the same object still gets its enter.
TEST_F(ContactsTest, AnExceptionInOneCallSparesTheOthers) {
    const auto area = Area();
    Record(area)->onEnter = [](Collider&) { throw std::runtime_error("broken"); };
    const auto second = Record(area);
    Item();
    RunSteps();
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("broken"));
    EXPECT_THAT(second->Take(), ElementsAre("enter Item"));
}

TEST_F(ContactsTest, ACollidersSizeFollowsItsParentsScaleFromZero) {
    const auto building = SceneObject::Create("Building");
    const auto area = Area();
    area->transform().SetParent(building->transform());
    const auto calls = Record(area);
    Item("Item", {2, 0, 0});
    // The scales follow one another in a single scene, so each expected result depends on the step
    // before. The item's near face is at 1.5 and the area reaches as far as its scale: 1 falls
    // short and 1.6 enters. Zero and NaN leave no area to be in, and -2 counts by its size, giving
    // bounds of 4.
    for (const auto& [scale, expected] : std::vector<std::pair<float, std::vector<std::string>>>{
             {0, {}}, {1, {}}, {1.6f, {"enter Item"}}, {0, {"exit Item"}}, {NaN, {}}, {-2, {"enter Item"}}}) {
        building->transform().SetLocalScale(Vector3(scale));
        RunSteps();
        EXPECT_EQ(calls->Take(), expected) << scale;
    }
    EXPECT_THAT(area->bounds().size, Near(Vector3(4)));
}

TEST_F(ContactsTest, TheLayerMatrixAndIgnoredPairsHoldForTriggersAndSolids) {
    // Written before Launch so that the scene starts with these settings.
    WriteContent("Settings/Physics.json", R"({"type": "PhysicsSettings", "ignore": {"Staff": ["Default"]}})");
    Launch();
    const auto floor = Floor();
    const auto area = Record(Area());
    const auto staff = Box("Staff", {0, 0.5f, 0}), ghost = Box("Ghost", {5, 0.5f, 0});
    staff->gameObject().SetLayer(Layers::Find("Staff"));
    WithBody(staff);
    WithBody(ghost);
    // Each part of a body meets what its own layer meets: this one sinks its foot into the floor.
    const auto upper = Box("Upper", {-5, 1.5f, 0}), foot = Box("Foot", {-5, 0.5f, 0});
    foot->gameObject().SetLayer(Layers::Find("Staff"));
    foot->transform().SetParent(upper->transform());
    WithBody(upper);
    // A second of free fall covers almost 5, so what the floor does not hold ends well below -3,
    // and what it holds rests with its centre at 0.5.
    RunFor(1);
    EXPECT_THAT(area->Take(), IsEmpty());
    EXPECT_LT(staff->transform().position().y, -3);
    EXPECT_NEAR(ghost->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(upper->transform().position().y, 0.5f, 0.02f);

    Physics::IgnoreCollision(*floor, *ghost);
    RunFor(1);
    EXPECT_LT(ghost->transform().position().y, -3);

    // The pair is named the other way round from the call that ignored it, so the order of the two
    // must not matter.
    Physics::IgnoreCollision(*ghost, *floor, false);
    ghost->body()->SetPosition({5, 1, 0});
    RunFor(1);
    EXPECT_NEAR(ghost->transform().position().y, 0.5f, 0.02f);
}

// Falling asleep brings no exit, and waking no second enter: over the whole test the floor hears
// one hit and one part. Each side's normal points from the other collider towards itself, up for
// the crate and down for the floor.
TEST_F(ContactsTest, CollisionsAreReportedUntilTheBodySleepsOrLeaves) {
    const auto floor = Record(Floor());
    const auto body = WithBody(Box("Crate", {0, 1, 0}));
    const auto crate = Record(body);
    ASSERT_TRUE(RunUntil([&] { return body->isSleeping(); }));
    EXPECT_THAT(crate->Take(), ElementsAre("hit Floor"));
    EXPECT_THAT(crate->lastHit.normal, Near(Axis::Up, 0.01f));
    EXPECT_THAT(floor->lastHit.normal, Near(-Axis::Up, 0.01f));
    // Reset here so that the check after the push counts what comes after waking and nothing
    // earlier.
    EXPECT_GT(std::exchange(crate->stays, 0), 0);

    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    RunSteps(3);
    EXPECT_THAT(floor->Take(), ElementsAre("hit Crate", "part Crate"));
    EXPECT_EQ(crate->stays, 0);
}

TEST_F(ContactsTest, AfterAnyChurnATriggerReportsExactlyWhatIsInIt) {
    Floor(6);
    // The area begins 0.2 above the floor's top, so the floor is not in it, while an item at rest,
    // up to 1 high, still can be.
    const auto area = Record(Area("Area", {0, 1.2f, 0}));
    std::vector<Ref<BoxCollider>> items(24);
    const auto pick = [&]() -> Ref<BoxCollider>& { return items[Random::Range(0, static_cast<int>(items.size()))]; };
    const auto somewhere = [] { return Vector3(Random::Range(-2.5f, 2.5f), 1, Random::Range(-2.5f, 2.5f)); };
    // Makes one random change to one random slot; an empty slot gets a new item. The changes also
    // run from inside the area's enter call, where they alter the scene while contacts are being
    // reported.
    const auto meddle = [&] {
        Ref<BoxCollider>& item = pick();
        if (!item) {
            item = Item("Item", somewhere());
            return;
        }
        const auto body = item->FindInParents<Body>();
        const bool coin = Random::Range(0, 3) > 0;
        switch (Random::Range(0, 10)) {
            case 0: return item->gameObject().SetActive(coin);
            case 1: return item->SetEnabled(coin);
            case 2: return item->SetTrigger(!coin);
            case 3: return item->transform().SetPosition(somewhere());
            case 4: return item->transform().SetLocalScale(Vector3(coin ? Random::Range(0.5f, 1.2f) : 0));
            case 5: return DestroyImmediate(coin ? Ref<Object>(item->gameObject()) : body);
            case 6: return body ? body->SetKinematic(!coin) : void(WithBody(item));
            case 7: return body ? body->MovePosition(somewhere()) : void();
            case 8: return body ? body->SetEnabled(coin) : void();
            default:
                // Hanging an item below its own descendant would close a loop of parents, so such
                // a pick is skipped.
                if (const auto other = pick(); other && !other->transform().IsChildOf(item->transform())) {
                    item->transform().SetParent(coin ? nullptr : &other->transform());
                }
        }
    };
    int seen = 0;
    for (int round = 0; round < 300; ++round) {
        area->onEnter = [&](Collider&) { meddle(); };
        for (int change = 0; change < 12; ++change) {
            meddle();
            // The condition serves as the count, one step or none, so up to three changes pile up
            // between steps.
            RunSteps(change % 3 == 0);
        }
        // From here nothing may change the scene. One step brings the contacts up to date, its
        // calls are thrown away, and the next step is the one compared.
        area->onEnter = nullptr;
        RunSteps();
        area->Take();
        area->stays = 0;
        RunSteps();
        const auto inside = Physics::OverlapBox({0, 1.2f, 0}, Vector3(1));
        // The area has no body, so only colliders that bring one can give it a call. The query's
        // Vector3(1) is half of the area's size of 2.
        const auto expected = std::ranges::count_if(inside, [](const auto& collider) { return !!collider->body(); });
        // In one step a pair gives either a stay or an enter, so their sum is the number of things
        // inside. Take does not touch `stays`, which the next line still needs.
        ASSERT_EQ(area->stays + std::ranges::count(area->Take(), "enter Item"), expected) << round;
        seen += area->stays;
    }
    // Guards against agreement over an empty area: there must be more than one stay a round on
    // average.
    EXPECT_GT(seen, 300);
}

} // namespace
} // namespace Engine
