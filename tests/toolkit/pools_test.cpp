/*
 * Tests pools that reuse scene objects: one for a single template, a bundle that draws from
 * several, and a bundle that gives each template a container. The fixture writes the templates as
 * content files, and all but the last test spawn a Pantry whose pool or bundle is filled in from
 * JSON. An item counts as in use while its own object is switched on, so the tests give one back
 * by switching it off and not through a call to the pool. Items are numbered in the order they are
 * made, so the name that Get returns tells a reused item from a new one.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "toolkit/pools/active_pooling_container_bundle.h"
#include "toolkit/pools/active_pooling_container_prefab_bundle.h"

namespace Quillmoor {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Pantry : Behaviour {
    static void Describe(Fields<Pantry>& fields) {
        fields.Add("pool", &Pantry::pool);
        fields.Add("bundle", &Pantry::bundle);
    }

    ActivePoolingContainer<Body> pool;
    ActivePoolingContainerBundle<Transform> bundle;
};

/// Switches off another object when it is switched on.
struct Giver : Behaviour {
    // Shared by all Givers, so a test can set it without knowing which item the pool will switch
    // on next.
    static inline Ref<SceneObject> next;
    void OnEnable() override {
        // The reference is emptied before the call, so one setting switches off one object. The
        // next item to come on finds nothing to do.
        if (next) std::exchange(next, nullptr)->SetActive(false);
    }
};

class PoolsTest : public EngineTest {
protected:
    void Configure(Runtime& runtime) override {
        runtime.registry().Add<Pantry>("Pantry");
        runtime.registry().Add<Giver>("Giver");
        // A Bun carries a Giver, which lets a test run code in the middle of Get, at the moment
        // the item is switched on.
        WriteContent("Bun.json", R"({"name": "Bun", "components": {"Body": {}, "Giver": {}},
            "children": [{"name": "Crumb", "active": false}, {"name": "Seed"}]})");
        WriteContent("Cake.json", R"({"name": "Cake", "position": [1, 2, 3], "scale": 2,
            "components": {"Body": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}}})");
        WriteContent("Tart.json", R"({"name": "Tart"})");
    }

    // The fields are the JSON object of the Pantry component. The pantry stands at x 10 so that
    // local and world positions differ: a Cake at its local (1, 2, 3) is at (11, 2, 3) in the
    // world.
    Ref<Pantry> MakePantry(const std::string& fields) {
        return Spawn<Pantry>(R"({"position": [10, 0, 0], "components": {"Pantry": )" + fields + "}}");
    }

    static Ref<Transform> MakeShelf() { return SceneObject::Create("Shelf")->transform(); }

    /// A pantry of buns whose pool has handed out `count` of them, named Bun_0 on.
    std::pair<Ref<Pantry>, std::vector<Ref<Body>>> PantryOfBuns(int count) {
        const auto pantry = MakePantry(R"({"pool": {"_prefab": "@Bun", "_container": "."}})");
        std::vector<Ref<Body>> buns;
        for (int i = 0; i < count; ++i) buns.push_back(pantry->pool.Get());
        return {pantry, buns};
    }
    static std::string NameOf(const Ref<Body>& bun) { return bun->name(); }
};

} // namespace

TEST_F(PoolsTest, HandsOutTheFirstFreeItemBeforeMakingOne) {
    const auto pantry = MakePantry(R"({"pool": {"_prefab": "@Cake", "_container": "."}})");
    auto& pool = pantry->pool;
    // Taken while nothing is in use, yet it lists both items further down and none after
    // CollectAll, so it must follow the pool and not be a snapshot.
    const auto used = pool.GetUsedAll();
    const auto first = pool.Get();
    const auto second = pool.Get();
    EXPECT_EQ(first->name() + second->name(), "Cake_0Cake_1");
    // The number is a total, not an addition: with two items made, Prepare(5) makes three more,
    // and Prepare(1) neither adds nor removes.
    pool.Prepare(5);
    pool.Prepare(1);
    EXPECT_THAT(pool.pooled(), SizeIs(5));
    EXPECT_THAT(used.ToVector(), ElementsAre(first, second));

    const auto shelf = MakeShelf();
    // The first item is hidden only by its parent, its own switch still on, so it remains in use.
    // Get must pass it by, though it was made earlier, and return the second.
    first->transform().SetParent(shelf);
    shelf->gameObject().SetActive(false);
    second->gameObject().SetActive(false);
    EXPECT_EQ(pool.Get(), second);

    pool.CollectAll();
    EXPECT_THAT(used.ToVector(), IsEmpty());
    // All five are children of the pantry again, including the one that was moved to the shelf.
    EXPECT_EQ(pantry->transform().childCount(), 5);
}

TEST_F(PoolsTest, AnItemGivenBackIsHandedOutFirstHoweverManyAreInUse) {
    auto [pantry, buns] = PantryOfBuns(6);
    auto& pool = pantry->pool;
    const auto name = NameOf;

    // Given back between hand-outs, before or after the last one searched from.
    buns[4]->gameObject().SetActive(false);
    EXPECT_EQ(name(pool.Get()), "Bun_4");
    buns[1]->gameObject().SetActive(false);
    buns[3]->gameObject().SetActive(false);
    // With two free, the one made earlier comes first, whatever was handed out last. Once both are
    // out again, Get has to make Bun_6.
    EXPECT_EQ(name(pool.Get()), "Bun_1");
    EXPECT_EQ(name(pool.Get()), "Bun_3");
    EXPECT_EQ(name(pool.Get()), "Bun_6");

    // Given back by the hand-out itself, as the item handed out is switched on, and while a new one is made.
    buns[2]->gameObject().SetActive(false);
    // Switching on Bun_2 switches off Bun_0 before Get has returned. The pool must notice this, or
    // the next call would make Bun_7 instead of returning Bun_0.
    Giver::next = &buns[0]->gameObject();
    EXPECT_EQ(name(pool.Get()), "Bun_2");
    EXPECT_EQ(name(pool.Get()), "Bun_0");
    // Nothing is free here, so Bun_7 is made, and its own start frees Bun_5 for the call after it.
    Giver::next = &buns[5]->gameObject();
    EXPECT_EQ(name(pool.Get()), "Bun_7");
    EXPECT_EQ(name(pool.Get()), "Bun_5");

    // Made ahead of need: all at once, or one a frame while fewer than asked for are free, but not in a frame that
    // handed one out.
    pool.Prepare(10);
    // Eight items existed, so Prepare(10) added Bun_8 and Bun_9, both free.
    EXPECT_EQ(name(pool.Get()), "Bun_8");
    buns[0]->gameObject().SetActive(false);
    EXPECT_EQ(name(pool.Get()), "Bun_0");
    pool.MakeAhead(3);
    EXPECT_THAT(pool.pooled(), SizeIs(10));
    // Only Bun_9 is free at the start. The first two frames make one item each, which brings the
    // free ones to three, and the last two frames make none: 10 + 2 = 12.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames(1);
        pool.MakeAhead(3);
    }
    EXPECT_THAT(pool.pooled(), SizeIs(12));
    EXPECT_EQ(name(pool.Get()), "Bun_9");
}

TEST_F(PoolsTest, AReusedItemIsLikeItsTemplateOnlyWithFormat) {
    for (const bool withFormat : {true, false}) {
        SCOPED_TRACE(withFormat);
        const auto pantry = MakePantry(
            fmt::format(R"({{"pool": {{"_prefab": "@Cake", "_container": ".", "_withFormat": {}}}}})", withFormat));
        const auto cake = pantry->pool.Get();
        const auto collider = cake->Find<Collider>();
        // The setting matters for a new item too: without it the item starts at the container's
        // origin, not at the template's position.
        EXPECT_EQ(cake->transform().localPosition(), withFormat ? Vector3(1, 2, 3) : Vector3());
        cake->transform().SetParent(MakeShelf());
        cake->transform().SetPosition({7, 7, 7});
        cake->transform().SetLocalScale(Vector3(5));
        cake->SetKinematic(false);
        collider->SetTrigger(false);
        collider->SetEnabled(false);
        cake->gameObject().SetActive(false);

        ASSERT_EQ(pantry->pool.Get(), cake);
        EXPECT_EQ(cake->transform().parent(), &pantry->transform());
        // Without the format, going back to the container keeps the place in the world, so x stays
        // 7 and does not become 17. With it, the template's local position is applied under the
        // pantry.
        EXPECT_THAT(cake->transform().position(), Near(withFormat ? Vector3(11, 2, 3) : Vector3(7)));
        EXPECT_THAT(cake->transform().localScale(), Near(Vector3(withFormat ? 2 : 5)));
        EXPECT_THAT((std::array{cake->isKinematic(), collider->isTrigger(), collider->enabled()}),
                    testing::Each(withFormat));
    }
}

TEST_F(PoolsTest, AReleasedItemIsDestroyedAndNeverHandedOutAgain) {
    auto [pantry, buns] = PantryOfBuns(5);
    auto& pool = pantry->pool;
    const auto name = NameOf;

    // In use or free, and with another given back before or after it.
    pool.Release(*buns[1]);
    buns[3]->gameObject().SetActive(false);
    pool.Release(*buns[3]);
    buns[0]->gameObject().SetActive(false);
    pool.Release(*buns[4]);
    RunFrames(1);
    EXPECT_FALSE(buns[1] || buns[3] || buns[4]);
    // The two that are left keep their order. Bun_0 is free and Bun_2 is still in use, so the
    // second Get below has to make an item, numbered 5 because the count of items made does not go
    // down on a release.
    EXPECT_THAT(pool.pooled(), ElementsAre(buns[0], buns[2]));
    EXPECT_EQ(pool.Get(), buns[0]);
    EXPECT_EQ(name(pool.Get()), "Bun_5") << "a new one, named apart from all that were made";
    EXPECT_THAT(pool.pooled(), SizeIs(3));
}

TEST_F(PoolsTest, AnItemDestroyedWithItsHolderIsReplaced) {
    const auto pantry = MakePantry(R"({"pool": {"_prefab": "@Cake", "_container": "."}})");
    const auto shelf = MakeShelf();
    pantry->pool.Get()->transform().SetParent(shelf);
    // The item dies with the shelf without the pool being told. CollectAll must cope with the dead
    // entry, and Get must not return it.
    DestroyImmediate(shelf->gameObject());
    pantry->pool.CollectAll();
    EXPECT_EQ(pantry->pool.Get()->name(), "Cake_1");
}

TEST_F(PoolsTest, ABundleDrawsFromEachOfItsDistinctTemplates) {
    const auto pantry = MakePantry(R"({"bundle": {"_prefabs": ["@Cake", "@Tart"], "_container": "."}})");
    std::set<std::string> names;
    // Collecting after each draw means no template needs a second item, so a name ending in _1
    // would show that a free one was overlooked. The set keeps each name once, in alphabetical
    // order.
    for (int i = 0; i < 20; ++i) {
        names.insert(pantry->bundle.Get()->name());
        pantry->bundle.CollectAll();
    }
    EXPECT_THAT(names, ElementsAre("Cake_0", "Tart_0"));
    // A template listed twice and a bundle with no templates fail with different exceptions.
    EXPECT_THROW(MakePantry(R"({"bundle": {"_prefabs": ["@Cake", "@Cake"]}})")->bundle.Get(), std::invalid_argument);
    EXPECT_THROW(MakePantry("{}")->bundle.Get(), std::out_of_range);
}

TEST_F(PoolsTest, ATemplatesFirstParentIsItsContainerForGood) {
    const auto root = MakeShelf();
    const auto first = MakeShelf();
    const auto second = MakeShelf();
    ActivePoolingContainerPrefabBundle pools(root);
    const auto cake = Content::Load<Body>("Cake");
    EXPECT_TRUE(pools.GetOrInstantiate(cake, first)->isKinematic());
    // The second parent is ignored, since the first call has already settled where Cake items
    // live.
    EXPECT_EQ(pools.GetOrInstantiate(cake, second)->transform().parent(), first);
    DestroyImmediate(second->gameObject());
    // Tart is new to the bundle, but the parent offered for it has been destroyed, so the root is
    // used in its place.
    EXPECT_EQ(pools.GetOrInstantiate(Content::Load<Transform>("Tart"), second)->parent(), root);
}

} // namespace Quillmoor
