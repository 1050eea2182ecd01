/*
 * Checks a dictionary that keeps its order, the lookups that bundles build, a list without repeats
 * and a priority queue of limited size. The dictionary is tried first from code, then through JSON
 * text and last in components spawned from content, whose types the fixture registers beforehand.
 * The list and the queue need no engine and run as plain tests. Much of what is pinned lies at the
 * edges: repeated keys, refused calls, ties, and walks that are cut short.
 */
#include "utils/collections.h"

#include <map>

#include "engine/content/record.h"
#include "support/engine_test.h"
#include "toolkit/collections/hash_set_list.h"
#include "toolkit/collections/object_bundle.h"
#include "toolkit/collections/priority_queue.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "utils/random.h"

namespace Quillmoor {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

using Amounts = SerializableDictionary<int, int>;

// As a dictionary key in JSON, Bench is written as its number, 1. Content may give the name
// instead.
enum class Seat { Stool, Bench };

// Has a dictionary for each sort of key that content can write: a number, an enum, a string and a
// reference.
struct Shelf : Behaviour {
    static void Describe(Fields<Shelf>& fields) {
        fields.Add("prices", &Shelf::prices);
        fields.Add("seats", &Shelf::seats);
        fields.Add("names", &Shelf::names);
        fields.Add("weights", &Shelf::weights);
    }

    Amounts prices;
    SerializableDictionary<Seat, std::vector<int>> seats;
    SerializableDictionary<std::string, int> names;
    SerializableDictionary<Ref<Transform>, int> weights;
};

// Each bundle is a type of its own, so that the registry can give it a name for content to use in
// "type".
struct ObjectList : ObjectBundle<SceneObject> {};
struct NumberTable : ObjectBundle<std::string, int> {};

class ToolkitCollectionsTest : public EngineTest {
    void Configure(Runtime& runtime) override {
        runtime.registry().Add<Shelf>("Shelf");
        runtime.registry().Add<ObjectList>("ObjectList");
        runtime.registry().Add<NumberTable>("NumberTable");
    }
};

} // namespace

TEST_F(ToolkitCollectionsTest, ADictionaryKeepsInsertionOrder) {
    Amounts purse;
    EXPECT_EQ(Record::ToJson(purse), R"({"_list":[]})");
    // A live view: taken while the dictionary is empty, it shows 10 and 0 further down. The vector
    // of values is a copy and keeps the 1 that key 10 had at the time.
    const auto keys = purse.Keys();
    purse.Add(10, 1);
    purse.Set(0, 120);
    const std::vector<int> values = purse.Values();
    // Add leaves a key that is already there alone, without throwing.
    purse.Add(10, 2);
    EXPECT_EQ(purse.at(10), 1);
    // False says that the key was there before. Its value is replaced all the same, and it keeps
    // its place at the front.
    EXPECT_FALSE(Utils::AddOrSet(purse, 10, 3));

    EXPECT_EQ(Record::ToJson(purse), R"({"_list":[{"_key":10,"_value":3},{"_key":0,"_value":120}]})");
    EXPECT_THAT(std::vector(keys.begin(), keys.end()), ElementsAre(10, 0));
    EXPECT_THAT(values, ElementsAre(1, 120));
    EXPECT_THAT(purse.GenerateDictionary(), ElementsAre(Pair(10, 3), Pair(0, 120)));
    EXPECT_THAT(Utils::GetRandomValue(purse), testing::AnyOf(3, 120));
    EXPECT_FALSE(purse.TryGetValue(5));
    EXPECT_FALSE(purse.Remove(5));
    EXPECT_THROW(purse.at(5), std::out_of_range);
    // Refused although this very pair is in the dictionary.
    EXPECT_THROW(purse.Remove(std::pair(10, 3)), std::logic_error);
    // Building from pairs is stricter than Add: a repeated key throws.
    EXPECT_THROW(Amounts(std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}), std::invalid_argument);
}

TEST_F(ToolkitCollectionsTest, OnlyTheFirstRecordOfARepeatedKeyIsSeen) {
    auto table =
        Record::FromJson<Amounts>(R"({"_list":[{"_key":5,"_value":1},{"_key":5,"_value":2},{"_key":6,"_value":3}]})");
    // The count takes in the hidden second record of 5, which the walk below leaves out.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_THAT(table, ElementsAre(FieldsAre(5, 1), FieldsAre(6, 3)));
    EXPECT_THROW(table.GenerateDictionary(), std::invalid_argument);

    // Changes the first record of 5 alone. The second keeps its 2, even through JSON, and CopyTo
    // brings it out again.
    table.Set(5, 9);
    std::vector<std::pair<int, int>> array(4);
    Record::FromJson<Amounts>(Record::ToJson(table)).CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(Pair(0, 0), Pair(5, 9), Pair(5, 2), Pair(6, 3)));
    // Three records from index 2 on would need five places, and the array has four.
    EXPECT_THROW(table.CopyTo(array, 2), std::invalid_argument);

    // Both records of 5 go, so the count falls from 3 to 1 and the hidden 2 does not come to
    // light.
    EXPECT_TRUE(table.Remove(5));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.at(6), 3);
}

TEST_F(ToolkitCollectionsTest, NestedRecordsAreSharedWithTheirHolders) {
    SerializableDictionary<Seat, std::shared_ptr<Amounts>> sites;
    const auto paid = std::make_shared<Amounts>();
    sites.Add(Seat::Bench, paid);
    // Changed after it was added. The 7 still shows in the JSON, since the dictionary holds the
    // same object and not a copy.
    paid->Set(0, 7);
    const std::string json = Record::ToJson(sites);
    EXPECT_EQ(json, R"({"_list":[{"_key":1,"_value":{"_list":[{"_key":0,"_value":7}]}}]})");
    EXPECT_EQ(Record::FromJson<decltype(sites)>(json).at(Seat::Bench)->at(0), 7);
    EXPECT_TRUE(SerializableDictionaryExtensions::HasFlag(Seat::Bench, sites));
    EXPECT_FALSE(SerializableDictionaryExtensions::HasFlag(sites, Seat::Stool));
}

TEST_F(ToolkitCollectionsTest, ContentMayWriteADictionaryAsAPlainObject) {
    const auto shelf = Spawn<Shelf>(R"({"children": [{"name": "Leg"}], "components": {"Shelf": {
        "prices": {"10": 2, "0": 180}, "seats": {"Bench": [1, 2]}, "names": {"12": 1},
        "weights": {"_list": [{"_key": "Leg", "_value": 4}]}}}})");
    EXPECT_THAT(shelf->prices, ElementsAre(FieldsAre(10, 2), FieldsAre(0, 180)));
    EXPECT_THAT(shelf->seats.at(Seat::Bench), ElementsAre(1, 2));
    // The key type decides how the text is read: "12" stays a string here, while "10" became a
    // number in prices.
    EXPECT_EQ(shelf->names.at("12"), 1);
    // The key "Leg" in the content is the child's name and is resolved to its transform.
    EXPECT_EQ(shelf->weights.at(shelf->transform().child(0)), 4);
    EXPECT_THROW(shelf->weights.Add(nullptr, 1), std::invalid_argument);

    // A name that the enum lacks, two spellings of one number, and an array where an object
    // belongs. Each must fail when the template is made, before anything is spawned.
    for (const char* broken :
         {R"({"seats": {"Sofa": []}})", R"({"prices": {"1": 1, "01": 2}})", R"({"prices": [1]})"}) {
        EXPECT_THROW(Template(std::string(R"({"components": {"Shelf": )") + broken + "}}"), ContentError) << broken;
    }
}

TEST_F(ToolkitCollectionsTest, BundlesBuildLookups) {
    // Both objects are named A, so the lookup by name has room for one: the first in the list
    // wins. The repeated "y" in the table goes the same way and keeps its 1.
    WriteContent("First.json", R"({"name": "A"})");
    WriteContent("Second.json", R"({"name": "A"})");
    WriteContent("List.json", R"({"type": "ObjectList", "_list": ["@First", "@Second"]})");
    WriteContent("Table.json", R"({"type": "NumberTable", "_dict": {"_list": [
        {"_key": "y", "_value": 1}, {"_key": "y", "_value": 2}, {"_key": "x", "_value": 3}]}})");

    EXPECT_THAT(Content::Load<ObjectList>("List")->BuildNameDictionary(),
                ElementsAre(Pair("A", Content::Load<SceneObject>("First"))));
    const auto table = Content::Load<NumberTable>("Table");
    EXPECT_THAT(table->BuildDictionary(), ElementsAre(Pair("y", 1), Pair("x", 3)));
    EXPECT_EQ(Utils::ToStringByItem(*table), "1, 3");
}

TEST(HashSetListTest, HoldsEachItemOnceInOrder) {
    HashSetList<char> list;
    for (const char item : {'c', 'a', 'c', 'b'}) list.Add(item);
    EXPECT_FALSE(list.TryAdd('a'));
    // Both this and the Set below are refused, because the list holds b and a elsewhere. The order
    // stays c, a, b.
    list.Insert(0, 'b');
    list.Set(0, 'a');
    EXPECT_THAT(list, ElementsAre('c', 'a', 'b'));

    EXPECT_TRUE(list.Remove('a'));
    EXPECT_FALSE(list.Remove('a'));
    // c, b becomes c, d, and removing the first leaves d alone. The replaced b must be forgotten
    // by Contains as well.
    list.Set(1, 'd');
    list.RemoveAt(0);
    EXPECT_THROW(list.Insert(2, 'e'), std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    for (const char item : {'a', 'b', 'c', 'e'}) EXPECT_FALSE(list.Contains(item)) << item;
    EXPECT_EQ(list.IndexOf('d'), 0);

    // The walk throws only after the list has been emptied, which is why d can be added again.
    EXPECT_THROW(Utils::Foreach(list, [&](char) { list.Clear(); }), std::logic_error);
    EXPECT_TRUE(list.TryAdd('d'));
}

TEST(PriorityQueueTest, PopsInOrder) {
    const std::vector items{5, 1, 8, 3, 3, 9, 2, 7};
    // Sorts by the distance from 3.5, and puts the smaller first when that ties. 2 and 5 are
    // equally far: 2 scores 3 * 10 + 2 = 32 and 5 scores 3 * 10 + 5 = 35, so 2 comes out first.
    const auto fromTheMiddle = [](int x, int y) { return std::abs(2 * x - 7) * 10 + x - std::abs(2 * y - 7) * 10 - y; };
    // The second argument is 0 for ascending, 1 for descending, or a comparison that is negative
    // when its first item goes first.
    for (auto [queue, order] : {std::pair{PriorityQueue<int>(8, 0), std::vector{1, 2, 3, 3, 5, 7, 8, 9}},
                                {PriorityQueue<int>(8, 1), {9, 8, 7, 5, 3, 3, 2, 1}},
                                {PriorityQueue<int>(8, fromTheMiddle), {3, 3, 2, 5, 1, 7, 8, 9}}}) {
        for (const int item : items) queue.Push(item);
        // Must leave the queue full, or the pops below would find nothing.
        EXPECT_EQ(queue.ToArray(), order);
        for (const int item : order) EXPECT_EQ(queue.Pop(), item);
    }
}

/// Ordered by `key` alone, so items with one key tie and only `name` tells them apart.
struct Keyed {
    int key;
    char name;

    bool operator<(const Keyed& other) const { return key < other.key; }
};

std::string Names(const std::vector<Keyed>& items) {
    std::string names;
    for (const Keyed& item : items) names += item.name;
    return names;
}

TEST(PriorityQueueTest, AWalkRebuildsTheHeapSoTiesComeOutInItsNewOrder) {
    // Pushing A1 B1 C0 D1 E0 gives the heap C0 E0 A1 D1 B1. Popping it gives C0 E0 D1 A1 B1, and pushing those back in
    // that order gives the heap C0 E0 D1 A1 B1, whose pops give C0 E0 A1 D1 B1; pushing those back gives C0 E0 A1 D1
    // B1 again, which pops as the first heap did. The descending queue with the keys negated compares alike.
    const auto byKey = [](const Keyed& x, const Keyed& y) { return x.key - y.key; };
    struct Case {
        PriorityQueue<Keyed> queue;
        int sign;
    };
    for (auto [queue, sign] : {Case{PriorityQueue<Keyed>(5, byKey), 1}, Case{PriorityQueue<Keyed>(5, 1), -1}}) {
        SCOPED_TRACE(sign);
        for (const auto& [key, name] : {std::pair{1, 'A'}, {1, 'B'}, {0, 'C'}, {1, 'D'}, {0, 'E'}}) {
            queue.Push({sign * key, name});
        }
        std::string walked;
        for (const Keyed& item : queue) walked += item.name;
        EXPECT_EQ(walked, "CEDAB");
        EXPECT_EQ(queue.Count(), 5);
        EXPECT_EQ(Names(queue.ToArray()), "CEADB");
        EXPECT_EQ(Names(queue.ToArray()), "CEDAB");

        // Left after its first item, a walk still puts every item back, in its own order C E A D B, as a whole walk
        // would have.
        EXPECT_EQ((*queue.begin()).name, 'C');
        // The iterator was a temporary that ended with the line above, so all five items are back
        // by now.
        EXPECT_EQ(queue.Count(), 5);
        std::string popped;
        while (queue.Count() > 0) popped += queue.Pop().name;
        EXPECT_EQ(popped, "CEDAB");
    }
}

TEST(PriorityQueueTest, SurvivesRefusalsAndAbandonedWalks) {
    // The size is a firm limit: the third push below is refused.
    PriorityQueue<int> queue(2);
    EXPECT_THROW(queue.Pop(), std::out_of_range);
    // Unlike Pop, Peek does not throw on an empty queue but gives the default value.
    EXPECT_EQ(queue.Peek(), 0);
    queue.Push(2);
    queue.Push(1);
    EXPECT_THROW(queue.Push(0), std::out_of_range);
    // Another walk left after one item. The next line shows that the 1 went back in.
    EXPECT_EQ(*queue.begin(), 1);
    EXPECT_THAT(queue.ToArray(), ElementsAre(1, 2));
    queue.Pop();
    EXPECT_TRUE(queue.Contains(2));
    queue.Clear();
    EXPECT_FALSE(queue.Contains(2));
}

} // namespace Quillmoor
